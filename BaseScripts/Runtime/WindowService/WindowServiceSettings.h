#pragma once
// Settings asset of the window service: the window templates by id with their configurations,
// and the id and configuration of a window made without them.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "BaseScripts/Runtime/WindowService/WindowConfig.h"
#include "BaseScripts/Runtime/WindowService/WindowConfigLibrary.h"
#include "BaseScripts/Runtime/WindowService/WindowPrefabData.h"
#include "engine/core/Prefab.h"
#include "engine/json/Json.h"

namespace Tovane::BaseServices::Windows {

class WindowServiceSettings {
public:
    std::vector<WindowPrefabData> windows;
    std::string ContextPrefab; // a template name kept with the asset; nothing reads it
    std::string DefaultID;
    std::shared_ptr<WindowConfig> DefaultConfig;
    std::string DefaultWindow; // a template name kept with the asset; nothing reads it
    // The animations and configurations the entries above refer to.
    WindowConfigLibrary library;

    // The first entry with that id (ordinal comparison), or null.
    const WindowPrefabData* GetDataById(std::string_view id) const;
    // The configuration of the first entry with that id; null when there is none or it has none.
    std::shared_ptr<WindowConfig> GetConfigById(std::string_view id) const;
    // The configuration of the first entry with that template.
    std::shared_ptr<WindowConfig> GetConfigByWindow(const Engine::PrefabRef& window) const;
};

// Reads the settings from their JSON asset:
//   {"windowConfigs": "windows/WindowConfigs.json",
//    "windows": [{"id": "power_up_window", "window": "PowerUpWindow", "config": "popup"}, ...],
//    "DefaultID": "window", "DefaultConfig": "popup", "ContextPrefab": null, "DefaultWindow": null}
// Templates are named by their registered prefab name (looked up when a window is made) and
// configurations by name in the "windowConfigs" asset (a path under the assets folder). On a bad
// value, an unknown configuration, an entry without a template or a repeated id returns false
// with `error` naming the file and the field, and leaves `out` untouched.
bool LoadWindowServiceSettings(const Engine::Json& json, const std::string& file, WindowServiceSettings& out,
                               std::string& error);

} // namespace Tovane::BaseServices::Windows
