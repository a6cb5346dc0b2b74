#pragma once
// The clones of one template: a cache of inactive clones (last returned, first reused), the
// clones counting down to their return, and the count of clones made. The capacity limits the
// clones that still exist, so clones destroyed elsewhere (with their scene) make room again.
#include <memory>
#include <string>
#include <vector>

#include "BaseScripts/Runtime/PoolService/DelayedDestruction.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"

namespace Tovane::BaseServices::PoolServices {

class Pool {
public:
    // `debugLog` is the locator's switch of the pool's warnings about null templates and entries.
    Pool(const Engine::PrefabRef& prefab, Engine::Transform* poolParent, bool debugLog);
    Pool(const Engine::PrefabRef& prefab, Engine::Transform* poolParent, int capacity, bool debugLog);
    // Preloads clones until `total` reaches `preload`.
    Pool(const Engine::PrefabRef& prefab, Engine::Transform* poolParent, int capacity, int preload, bool debugLog);

    int Capacity = 0; // 0 or less: no limit
    std::vector<Engine::Handle<Engine::GameObject>> cache;
    std::vector<std::unique_ptr<DelayedDestruction>> delayedDestructions;

    // The template; null once it is gone (the pool keeps only a weak reference).
    Engine::PrefabRef Prefab() const { return prefab.lock(); }
    Engine::Transform* PoolParent() const { return poolParent.Get(); }
    // Clones made so far; it also numbers them ("Arrow 1", "Arrow 2", ...).
    int Total() const { return total; }
    int Cached() const { return static_cast<int>(cache.size()); }
    // True for this pool's template, also once it is gone (ownership identity, not address).
    bool IsPoolOf(const Engine::PrefabRef& candidate) const;

    // A cached clone, or a new one while the capacity allows; null otherwise (no message).
    Engine::GameObject* FastSpawn(Engine::Vector3 position, Engine::Quaternion rotation, Engine::Transform* parent);
    void FastDespawn(Engine::GameObject* clone, float delay);
    void FastPreload();
    Engine::GameObject* FastClone(Engine::Vector3 position, Engine::Quaternion rotation, Engine::Transform* parent);
    // Sends "OnSpawn" or "OnDespawn" to the IPoolable components of the clone's root object.
    static void SendNotification(Engine::GameObject& clone, const std::string& message);

    bool IsCached(const Engine::GameObject& clone) const;
    // The index of the clone's countdown record, or -1.
    int FindDelayedDestruction(const Engine::GameObject& clone) const;
    // Clones made by this pool that still exist, cached or live.
    int LiveCloneCount();

private:
    std::weak_ptr<const Engine::Prefab> prefab;
    Engine::Handle<Engine::Transform> poolParent;
    bool debugLog;
    int total = 0;
    std::vector<Engine::Handle<Engine::GameObject>> made;
};

} // namespace Tovane::BaseServices::PoolServices
