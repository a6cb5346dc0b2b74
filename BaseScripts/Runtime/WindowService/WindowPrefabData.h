#pragma once
// One window template of the window service, by id.
#include <string>

#include "engine/core/Prefab.h"

namespace Tovane::BaseServices::Windows {

struct WindowPrefabData {
    std::string id;
    Engine::PrefabRef window;
};

} // namespace Tovane::BaseServices::Windows
