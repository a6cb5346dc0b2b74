#include "BaseScripts/Runtime/PoolService/Pool.h"

#include <algorithm>

#include "BaseScripts/Runtime/PoolService/ClassPool.h"
#include "BaseScripts/Runtime/PoolService/IPoolable.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Tovane::BaseServices::PoolServices {

Pool::Pool(const Engine::PrefabRef& prefab, Engine::Transform* poolParent, bool debugLog)
    : Pool(prefab, poolParent, 0, debugLog) {}

Pool::Pool(const Engine::PrefabRef& prefab, Engine::Transform* poolParent, int capacity, bool debugLog)
    : Capacity(capacity), prefab(prefab), poolParent(poolParent), debugLog(debugLog) {}

Pool::Pool(const Engine::PrefabRef& prefab, Engine::Transform* poolParent, int capacity, int preload, bool debugLog)
    : Pool(prefab, poolParent, capacity, debugLog) {
    if (!prefab) return;
    // A pool never holds more clones than it may make.
    const int wanted = capacity > 0 ? std::min(preload, capacity) : preload;
    while (total < wanted) FastPreload();
}

bool Pool::IsPoolOf(const Engine::PrefabRef& candidate) const {
    // Ownership identity stays exact after the template is gone, so a dead pool never matches a new one.
    return !prefab.owner_before(candidate) && !candidate.owner_before(prefab) && candidate != nullptr;
}

void Pool::SendNotification(Engine::GameObject& clone, const std::string& message) {
    if (message == "OnSpawn") {
        clone.SendMessage<IPoolable>([](IPoolable& receiver) { receiver.OnSpawn(); });
    } else if (message == "OnDespawn") {
        clone.SendMessage<IPoolable>([](IPoolable& receiver) { receiver.OnDespawn(); });
    }
}

int Pool::LiveCloneCount() {
    made.erase(std::remove_if(made.begin(), made.end(), [](const auto& clone) { return !clone; }), made.end());
    return static_cast<int>(made.size());
}

Engine::GameObject* Pool::FastClone(Engine::Vector3 position, Engine::Quaternion rotation, Engine::Transform* parent) {
    const Engine::PrefabRef source = prefab.lock();
    if (!source) return nullptr;
    // Awake and OnEnable wait until the clone is named and placed.
    Engine::ConstructionScope scope;
    Engine::GameObject& clone = source->Instantiate(nullptr);
    ++total;
    clone.name = source->Name() + " " + std::to_string(total);
    clone.transform().SetPosition(position);
    clone.transform().SetRotation(rotation);
    clone.transform().SetParent(parent, false);
    made.emplace_back(&clone);
    return &clone;
}

void Pool::FastPreload() {
    Engine::GameObject* clone = FastClone(Engine::Vector3::Zero(), Engine::Quaternion::Identity(), nullptr);
    if (clone == nullptr) return;
    cache.emplace_back(clone);
    clone->SetActive(false);
    clone->transform().SetParent(PoolParent(), false);
}

Engine::GameObject* Pool::FastSpawn(Engine::Vector3 position, Engine::Quaternion rotation, Engine::Transform* parent) {
    const Engine::PrefabRef source = prefab.lock();
    if (!source) {
        if (debugLog) Engine::Log::Warning("Attempting to spawn null");
        return nullptr;
    }
    while (!cache.empty()) {
        Engine::GameObject* clone = cache.back().Get();
        cache.pop_back();
        if (clone == nullptr) {
            if (debugLog) {
                const std::string poolName = PoolParent() != nullptr ? PoolParent()->gameObject().name : source->Name() + " Pool";
                Engine::Log::Warning("The " + poolName + " contained a null cache entry");
            }
            continue;
        }
        clone->transform().SetLocalPosition(position);
        clone->transform().SetLocalRotation(rotation);
        clone->transform().SetParent(parent, false);
        clone->SetActive(true);
        SendNotification(*clone, "OnSpawn");
        return clone;
    }
    if (Capacity > 0 && LiveCloneCount() >= Capacity) return nullptr;
    Engine::GameObject* clone = FastClone(position, rotation, parent);
    if (clone != nullptr) SendNotification(*clone, "OnSpawn");
    return clone;
}

void Pool::FastDespawn(Engine::GameObject* clone, float delay) {
    if (clone == nullptr) return;
    if (delay <= 0) {
        cache.emplace_back(clone);
        SendNotification(*clone, "OnDespawn");
        clone->SetActive(false);
        clone->transform().SetParent(PoolParent(), false);
        return;
    }
    if (FindDelayedDestruction(*clone) >= 0) return;
    std::unique_ptr<DelayedDestruction> record = ClassPool<DelayedDestruction>::Spawn();
    if (!record) record = std::make_unique<DelayedDestruction>();
    record->Clone = clone;
    record->Life = delay;
    delayedDestructions.push_back(std::move(record));
}

bool Pool::IsCached(const Engine::GameObject& clone) const {
    return std::any_of(cache.begin(), cache.end(), [&](const auto& entry) { return entry.Get() == &clone; });
}

int Pool::FindDelayedDestruction(const Engine::GameObject& clone) const {
    for (std::size_t i = 0; i < delayedDestructions.size(); ++i)
        if (delayedDestructions[i]->Clone.Get() == &clone) return static_cast<int>(i);
    return -1;
}

} // namespace Tovane::BaseServices::PoolServices
