#include "BaseScripts/Runtime/WindowService/WindowServiceSettings.h"
#include "engine/platform/AssetFiles.h"

#include "BaseScripts/Runtime/Utilities/ReadSettings.h"

namespace Tovane::BaseServices::Windows {

const WindowPrefabData* WindowServiceSettings::GetDataById(std::string_view id) const {
    for (const auto& data : windows)
        if (data.id == id) return &data;
    return nullptr;
}

std::shared_ptr<WindowConfig> WindowServiceSettings::GetConfigById(std::string_view id) const {
    const WindowPrefabData* data = GetDataById(id);
    return data != nullptr ? data->config : nullptr;
}

std::shared_ptr<WindowConfig> WindowServiceSettings::GetConfigByWindow(const Engine::PrefabRef& window) const {
    for (const auto& data : windows)
        if (data.Template() == window) return data.config;
    return nullptr;
}

bool LoadWindowServiceSettings(const Engine::Json& json, const std::string& file, WindowServiceSettings& out,
                               std::string& error) {
    return Utilities::ReadSettings(json, file, out, error, [&](Engine::AssetReader& reader, WindowServiceSettings& settings) {
        std::string libraryPath;
        if (reader.Optional("windowConfigs", libraryPath) && !libraryPath.empty()) {
            const Engine::Json libraryJson = Engine::AssetFiles::ReadJson(libraryPath);
            std::string libraryError;
            if (!LoadWindowConfigLibrary(libraryJson, libraryPath, settings.library, libraryError))
                reader.Fail("windowConfigs", libraryError);
        }
        auto readConfig = [&](Engine::AssetReader& entry, std::string_view field) -> std::shared_ptr<WindowConfig> {
            std::string name;
            if (!entry.Optional(field, name) || name.empty()) return nullptr;
            auto config = settings.library.FindConfig(name);
            if (!config) entry.Fail(field, "names no window configuration: '" + name + "'");
            return config;
        };
        reader.OptionalObjects("windows", Engine::ListRule::AllowEmpty, [&](Engine::AssetReader& entry, std::size_t) {
            WindowPrefabData data;
            entry.Optional("id", data.id);
            if (data.id.empty()) entry.Fail("id", "must name the window");
            if (settings.GetDataById(data.id) != nullptr) entry.Fail("id", "repeats the id '" + data.id + "'");
            entry.Optional("window", data.windowName);
            if (data.windowName.empty()) entry.Fail("window", "must name an object template");
            data.config = readConfig(entry, "config");
            settings.windows.push_back(std::move(data));
        });
        reader.Optional("ContextPrefab", settings.ContextPrefab);
        reader.Optional("DefaultID", settings.DefaultID);
        settings.DefaultConfig = readConfig(reader, "DefaultConfig");
        reader.Optional("DefaultWindow", settings.DefaultWindow);
    });
}

} // namespace Tovane::BaseServices::Windows
