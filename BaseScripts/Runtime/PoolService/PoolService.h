#pragma once
// The pool service: one pool per template under the scene object "Pools", the live clones
// linked to their pool, and the delayed returns counted down every frame in scaled game time.
// A despawn at once, or a new spawn, cancels a pending delayed return of the same clone; a
// second despawn of a clone already back in its pool does nothing.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "BaseScripts/Runtime/BaseService.h"
#include "BaseScripts/Runtime/Interfaces/ITickable.h"
#include "BaseScripts/Runtime/PoolService/IPoolService.h"
#include "BaseScripts/Runtime/PoolService/PoolServiceSettings.h"
#include "engine/events/Event.h"
#include "engine/events/Subscription.h"

namespace Tovane::BaseServices::PoolServices {

class PoolService : public BaseService, public IPoolService, public Interfaces::ITickable {
public:
    // Creates "Pools" in the active scene and, when given, subscribes to `servicesReady` (the
    // locator's OnServicesReady); `debugLog` is the locator's switch of its warnings.
    PoolService(PoolServiceSettings* settings, Engine::Event<>* servicesReady, bool debugLog);

    using IPoolService::Despawn;
    using IPoolService::InitializePool;
    using IPoolService::Spawn;
    Pool* InitializePool(const Engine::PrefabRef& prefab, int preload, int capacity) override;
    Engine::GameObject* Spawn(const Engine::PrefabRef& prefab, Engine::Vector3 position, Engine::Quaternion rotation,
                              Engine::Transform* parent) override;
    void Despawn(Engine::GameObject* clone, float delay = 0) override;

    // Makes the pools its settings define.
    void OnServicesReady();
    void Tick() override;
    void RemoveDelayedDestruction(Pool& pool, int index);

    PoolServiceSettings* Settings() const { return settings; }
    std::vector<std::unique_ptr<Pool>> AllPools;
    // Live clones (spawned, not yet returned), by their object's life record.
    struct Link {
        Engine::Handle<Engine::GameObject> clone;
        Pool* pool = nullptr;
    };
    std::unordered_map<const Engine::ObjectLife*, Link> AllLinks;

protected:
    int DefaultCapacity() const override { return settings->defaultPoolCapacity; }

private:
    PoolServiceSettings* settings;
    bool debugLog;
    Engine::Handle<Engine::Transform> poolsTransform;
    Engine::Subscription readySubscription;
};

} // namespace Tovane::BaseServices::PoolServices
