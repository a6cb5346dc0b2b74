#include "BaseScripts/Runtime/WindowService/WindowConfigLibrary.h"

#include <cmath>

#include "engine/json/AssetReader.h"
#include "BaseScripts/Runtime/WindowService/Fade.h"
#include "BaseScripts/Runtime/WindowService/Scale.h"
#include "BaseScripts/Runtime/WindowService/SwipeIn.h"
#include "BaseScripts/Runtime/WindowService/SwipeOut.h"

namespace Tovane::BaseServices::Windows {

namespace {

using Engine::AssetReader;

void ReadEase(Engine::AssetReader& reader, std::string_view field, Engine::Ease& out) {
    std::string name;
    if (!reader.Optional(field, name)) return;
    const auto ease = Engine::EaseFromName(name);
    if (!ease) reader.Fail(field, "names no ease: '" + name + "'");
    out = *ease;
}

void ReadDuration(Engine::AssetReader& reader, float& out) {
    reader.Optional("duration", out);
    if (out < 0) reader.Fail("duration", "must not be negative");
}

template <class Swipe>
std::shared_ptr<WindowAnimation> ReadSwipe(Engine::AssetReader& reader) {
    auto swipe = std::make_shared<Swipe>();
    reader.Optional("fromAlpha", swipe->fromAlpha);
    reader.Optional("toAlpha", swipe->toAlpha);
    ReadEase(reader, "easeAlpha", swipe->easeAlpha);
    ReadDuration(reader, swipe->duration);
    reader.Optional("positionOffset", swipe->positionOffset);
    reader.Optional("direction", swipe->direction);
    ReadEase(reader, "easePosition", swipe->easePosition);
    return swipe;
}

std::shared_ptr<WindowAnimation> ReadAnimation(Engine::AssetReader& reader) {
    std::string type;
    if (!reader.Optional("type", type)) reader.Fail("type", "is missing");
    if (type == "Fade") {
        auto fade = std::make_shared<Fade>();
        reader.Optional("from", fade->from);
        reader.Optional("to", fade->to);
        ReadDuration(reader, fade->duration);
        ReadEase(reader, "ease", fade->ease);
        return fade;
    }
    if (type == "Scale") {
        auto scale = std::make_shared<Scale>();
        reader.Optional("fromAlpha", scale->fromAlpha);
        reader.Optional("toAlpha", scale->toAlpha);
        ReadEase(reader, "easeAlpha", scale->easeAlpha);
        ReadDuration(reader, scale->duration);
        reader.Optional("fromScale", scale->fromScale);
        reader.Optional("toScale", scale->toScale);
        ReadEase(reader, "easeScale", scale->easeScale);
        return scale;
    }
    if (type == "SwipeIn") return ReadSwipe<SwipeIn>(reader);
    if (type == "SwipeOut") return ReadSwipe<SwipeOut>(reader);
    reader.Fail("type", "expected \"Fade\", \"Scale\", \"SwipeIn\" or \"SwipeOut\", not '" + type + "'");
}

std::string ReadName(Engine::AssetReader& reader) {
    std::string name;
    reader.Optional("name", name);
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
        Engine::AssetReader reader(json, file);
        reader.OptionalObjects("animations", Engine::ListRule::AllowEmpty, [&](Engine::AssetReader& entry, std::size_t) {
            const std::string name = ReadName(entry);
            for (const auto& earlier : library.animations)
                if (earlier->name == name) entry.Fail("name", "repeats the animation '" + name + "'");
            auto animation = ReadAnimation(entry);
            animation->name = name;
            entry.Finish();
            library.animations.push_back(std::move(animation));
        });
        auto findAnimation = [&](Engine::AssetReader& entry, std::string_view field) -> std::shared_ptr<WindowAnimation> {
            std::string name;
            if (!entry.Optional(field, name) || name.empty()) return nullptr;
            for (const auto& animation : library.animations)
                if (animation->name == name) return animation;
            entry.Fail(field, "names no animation: '" + name + "'");
        };
        reader.OptionalObjects("configs", Engine::ListRule::AllowEmpty, [&](Engine::AssetReader& entry, std::size_t) {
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
    } catch (const Engine::AssetError& e) {
        error = e.what();
        return false;
    }
}

} // namespace Tovane::BaseServices::Windows
