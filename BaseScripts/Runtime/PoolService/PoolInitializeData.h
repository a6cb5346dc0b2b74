#pragma once
// A pool made as soon as all services exist: its template, the clones made at once, the capacity.
#include "engine/core/Prefab.h"

namespace Tovane::BaseServices::PoolServices {

struct PoolInitializeData {
    Engine::PrefabRef poolItem;
    int preload = 0;
    int capacity = 0;
};

} // namespace Tovane::BaseServices::PoolServices
