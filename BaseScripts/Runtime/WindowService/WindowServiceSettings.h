#pragma once
// Settings asset of the window service: the window templates by id and the id of a window made
// without one. (Window configurations and their animations come with the windows themselves.)
#include <string>
#include <vector>

#include "BaseScripts/Runtime/WindowService/WindowPrefabData.h"
#include "engine/json/Json.h"

namespace Tovane::BaseServices::Windows {

struct WindowServiceSettings {
    std::vector<WindowPrefabData> windows;
    std::string DefaultID;
};

// Reads the settings from their JSON asset; templates are named by their registered prefab name.
// On a bad value, an unknown template or a repeated id returns false with `error` naming the file
// and the field, and leaves `out` untouched.
bool LoadWindowServiceSettings(const Engine::Json& json, const std::string& file, WindowServiceSettings& out,
                               std::string& error);

} // namespace Tovane::BaseServices::Windows
