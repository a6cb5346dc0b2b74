#include "BaseScripts/Runtime/WindowService/WindowConfigLibrary.h"

#include <cmath>

#include "BaseScripts/Runtime/Utilities/SettingsReader.h"
#include "BaseScripts/Runtime/WindowService/Fade.h"
#include "BaseScripts/Runtime/WindowService/Scale.h"
#include "BaseScripts/Runtime/WindowService/SwipeIn.h"
#include "BaseScripts/Runtime/WindowService/SwipeOut.h"

namespace Tovane::BaseServices::Windows {

namespace {

using Utilities::SettingsReader;

void ReadEase(SettingsReader& reader, std::string_view field, Engine::Ease& out) {
    std::string name;
    if (!reader.Read(field, name)) return;
    const auto ease = Engine::EaseFromName(name);
    if (!ease) reader.Fail(field, "names no ease: '" + name + "'");
    out = *ease;
}

void ReadDuration(SettingsReader& reader, float& out) {
    reader.Read("duration", out);
    if (out < 0) reader.Fail("duration", "must not be negative");
}

template <class Swipe>
std::shared_ptr<WindowAnimation> ReadSwipe(SettingsReader& reader) {
    auto swipe = std::make_shared<Swipe>();
    reader.Read("fromAlpha", swipe->fromAlpha);
    reader.Read("toAlpha", swipe->toAlpha);
    ReadEase(reader, "easeAlpha", swipe->easeAlpha);
    ReadDuration(reader, swipe->duration);
    reader.Read("positionOffset", swipe->positionOffset);
    reader.Read("direction", swipe->direction);
    ReadEase(reader, "easePosition", swipe->easePosition);
    return swipe;
}

std::shared_ptr<WindowAnimation> ReadAnimation(SettingsReader& reader) {
    std::string type;
    if (!reader.Read("type", type)) reader.Fail("type", "is missing");
    if (type == "Fade") {
        auto fade = std::make_shared<Fade>();
        reader.Read("from", fade->from);
        reader.Read("to", fade->to);
        ReadDuration(reader, fade->duration);
        ReadEase(reader, "ease", fade->ease);
        return fade;
    }
    if (type == "Scale") {
        auto scale = std::make_shared<Scale>();
        reader.Read("fromAlpha", scale->fromAlpha);
        reader.Read("toAlpha", scale->toAlpha);
        ReadEase(reader, "easeAlpha", scale->easeAlpha);
        ReadDuration(reader, scale->duration);
        reader.Read("fromScale", scale->fromScale);
        reader.Read("toScale", scale->toScale);
        ReadEase(reader, "easeScale", scale->easeScale);
        return scale;
    }
    if (type == "SwipeIn") return ReadSwipe<SwipeIn>(reader);
    if (type == "SwipeOut") return ReadSwipe<SwipeOut>(reader);
    reader.Fail("type", "expected \"Fade\", \"Scale\", \"SwipeIn\" or \"SwipeOut\", not '" + type + "'");
}

std::string ReadName(SettingsReader& reader) {
    std::string name;
    reader.Read("name", name);
    if (name.empty()) reader.Fail("name", "must not be empty");
    return name;
}

} // namespace

std::shared_ptr<WindowConfig> WindowConfigLibrary::FindConfig(std::string_view name) const {
    for (const auto& config : configs)
        if (config->name == name) return config;
    return nullptr;
}

bool LoadWindowConfigLibrary(const Engine::Json& json, const std::string& file, WindowConfigLibrary& out,
                             std::string& error) {
    try {
        WindowConfigLibrary library;
        SettingsReader reader(json, file);
        reader.ReadObjects("animations", [&](SettingsReader& entry, std::size_t) {
            const std::string name = ReadName(entry);
            for (const auto& earlier : library.animations)
                if (earlier->name == name) entry.Fail("name", "repeats the animation '" + name + "'");
            auto animation = ReadAnimation(entry);
            animation->name = name;
            entry.Finish();
            library.animations.push_back(std::move(animation));
        });
        auto findAnimation = [&](SettingsReader& entry, std::string_view field) -> std::shared_ptr<WindowAnimation> {
            std::string name;
            if (!entry.Read(field, name) || name.empty()) return nullptr;
            for (const auto& animation : library.animations)
                if (animation->name == name) return animation;
            entry.Fail(field, "names no animation: '" + name + "'");
        };
        reader.ReadObjects("configs", [&](SettingsReader& entry, std::size_t) {
            auto config = std::make_shared<WindowConfig>();
            config->name = ReadName(entry);
            if (library.FindConfig(config->name)) entry.Fail("name", "repeats the configuration '" + config->name + "'");
            config->ShowAnimation = findAnimation(entry, "ShowAnimation");
            config->HideAnimation = findAnimation(entry, "HideAnimation");
            entry.Finish();
            library.configs.push_back(std::move(config));
        });
        reader.Finish();
        out = std::move(library);
        return true;
    } catch (const Utilities::SettingsError& e) {
        error = e.what();
        return false;
    }
}

} // namespace Tovane::BaseServices::Windows
