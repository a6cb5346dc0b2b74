#pragma once
// One window template of the window service, by id, with its configuration.
#include <memory>
#include <string>

#include "BaseScripts/Runtime/WindowService/WindowConfig.h"
#include "engine/core/Prefab.h"

namespace Tovane::BaseServices::Windows {

struct WindowPrefabData {
    std::string id;
    // The template's registered name. It is looked up when a window is made: templates register
    // from game code, which may run after the settings are read.
    std::string windowName;
    // A template given in code; it wins over the name.
    Engine::PrefabRef window;
    // Null: the settings' DefaultConfig.
    std::shared_ptr<WindowConfig> config;

    // The template (its root object carries the Window component); null, with an error logged,
    // when the name is not registered.
    Engine::PrefabRef Template() const {
        if (window || windowName.empty()) return window;
        return Engine::Prefabs::Find(windowName);
    }
};

} // namespace Tovane::BaseServices::Windows
