#include "BaseScripts/Runtime/PoolService/PoolService.h"

#include "BaseScripts/Runtime/PoolService/ClassPool.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Tovane::BaseServices::PoolServices {

PoolService::PoolService(PoolServiceSettings* s, Engine::Event<>* servicesReady, bool debugLogOn)
    : settings(s), debugLog(debugLogOn) {
    poolsTransform = &Engine::GameObject::Create("Pools").transform();
    if (servicesReady != nullptr) readySubscription = servicesReady->Subscribe([this] { OnServicesReady(); });
}

void PoolService::OnServicesReady() { settings->InitializeDefinedPools(*this); }

Pool* PoolService::InitializePool(const Engine::PrefabRef& prefab, int preload, int capacity) {
    if (!prefab) {
        Engine::Log::Error("A pool needs an object template; none was given, so no pool is made");
        return nullptr;
    }
    for (const auto& pool : AllPools)
        if (pool->IsPoolOf(prefab)) return pool.get();
    Engine::GameObject& poolObject = Engine::GameObject::Create(prefab->Name() + " Pool");
    auto pool = std::make_unique<Pool>(prefab, &poolObject.transform(), capacity, preload, debugLog);
    poolObject.transform().SetParent(poolsTransform.Get(), false);
    AllPools.push_back(std::move(pool));
    return AllPools.back().get();
}

Engine::GameObject* PoolService::Spawn(const Engine::PrefabRef& prefab, Engine::Vector3 position,
                                       Engine::Quaternion rotation, Engine::Transform* parent) {
    if (!prefab) {
        if (debugLog) Engine::Log::Warning("Attempting to spawn a null prefab");
        return nullptr;
    }
    Pool* pool = InitializePool(prefab, settings->defaultPoolPreload);
    if (pool == nullptr) return nullptr;
    Engine::GameObject* clone = pool->FastSpawn(position, rotation, parent);
    if (clone == nullptr) return nullptr;
    // A countdown left over from the clone's last use must not end this one.
    if (int index = pool->FindDelayedDestruction(*clone); index >= 0) RemoveDelayedDestruction(*pool, index);
    AllLinks[clone->Life().get()] = Link{clone, pool};
    return clone;
}

void PoolService::Despawn(Engine::GameObject* clone, float delay) {
    if (clone == nullptr) return;
    auto link = AllLinks.find(clone->Life().get());
    if (link != AllLinks.end() && link->second.clone) {
        Pool* pool = link->second.pool;
        if (delay <= 0) {
            AllLinks.erase(link);
            if (int index = pool->FindDelayedDestruction(*clone); index >= 0) RemoveDelayedDestruction(*pool, index);
        }
        pool->FastDespawn(clone, delay);
        return;
    }
    for (const auto& pool : AllPools) {
        if (pool->IsCached(*clone)) {
            if (debugLog)
                Engine::Log::Warning("Attempting to despawn " + clone->name + ", but it is already back in its pool");
            return;
        }
    }
    if (debugLog)
        Engine::Log::Warning("Attempting to despawn " + clone->name +
                             ", but failed to find pool for it! Make sure you created it using PoolService.Spawn!");
    Engine::Destroy(clone);
}

void PoolService::RemoveDelayedDestruction(Pool& pool, int index) {
    auto& records = pool.delayedDestructions;
    std::unique_ptr<DelayedDestruction> record = std::move(records[static_cast<std::size_t>(index)]);
    records.erase(records.begin() + index);
    ClassPool<DelayedDestruction>::Despawn(std::move(record));
}

void PoolService::Tick() {
    const float step = Engine::Time::deltaTime();
    // Handlers of "OnDespawn" may spawn and despawn, so the due clones go back after the walk.
    std::vector<Engine::Handle<Engine::GameObject>> due;
    for (std::size_t p = 0; p < AllPools.size(); ++p) {
        Pool& pool = *AllPools[p];
        for (int i = static_cast<int>(pool.delayedDestructions.size()) - 1; i >= 0; --i) {
            DelayedDestruction& record = *pool.delayedDestructions[static_cast<std::size_t>(i)];
            if (!record.Clone) {
                RemoveDelayedDestruction(pool, i);
                continue;
            }
            record.Life -= step;
            if (record.Life <= 0) {
                due.push_back(record.Clone);
                RemoveDelayedDestruction(pool, i);
            }
        }
    }
    for (const auto& clone : due)
        if (Engine::GameObject* live = clone.Get()) Despawn(live, 0);
    std::erase_if(AllLinks, [](const auto& entry) { return !entry.second.clone; });
}

} // namespace Tovane::BaseServices::PoolServices
