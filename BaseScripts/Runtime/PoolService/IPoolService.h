#pragma once
// Pooled copies of templates, spawned and despawned. Position and rotation are relative to the
// parent (world values without one); delays are seconds of game time.
#include "BaseScripts/Runtime/PoolService/Pool.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"

namespace Tovane::BaseServices::PoolServices {

class IPoolService {
public:
    virtual ~IPoolService() = default;

    // The template's pool, made (with `preload` clones) when it has none; an existing pool is
    // returned as it is. Null, with an error logged, without a template.
    Pool* InitializePool(const Engine::PrefabRef& prefab, int preload) {
        return InitializePool(prefab, preload, DefaultCapacity());
    }
    virtual Pool* InitializePool(const Engine::PrefabRef& prefab, int preload, int capacity) = 0;

    // The clone's own component of type T, or null (the clone then stays spawned).
    template <class T>
    T* Spawn(const Engine::PrefabRef& prefab) {
        return ComponentOf<T>(Spawn(prefab));
    }
    template <class T>
    T* Spawn(const Engine::PrefabRef& prefab, Engine::Vector3 position, Engine::Quaternion rotation) {
        return ComponentOf<T>(Spawn(prefab, position, rotation));
    }
    template <class T>
    T* Spawn(const Engine::PrefabRef& prefab, Engine::Vector3 position, Engine::Quaternion rotation,
             Engine::Transform* parent) {
        return ComponentOf<T>(Spawn(prefab, position, rotation, parent));
    }
    Engine::GameObject* Spawn(const Engine::PrefabRef& prefab) {
        return Spawn(prefab, Engine::Vector3::Zero(), Engine::Quaternion::Identity(), nullptr);
    }
    Engine::GameObject* Spawn(const Engine::PrefabRef& prefab, Engine::Vector3 position, Engine::Quaternion rotation) {
        return Spawn(prefab, position, rotation, nullptr);
    }
    // A clone (cached or new), or null when the template is missing or its pool is full.
    virtual Engine::GameObject* Spawn(const Engine::PrefabRef& prefab, Engine::Vector3 position,
                                      Engine::Quaternion rotation, Engine::Transform* parent) = 0;

    // A null component does nothing.
    void Despawn(Engine::Component* clone, float delay = 0) {
        if (clone != nullptr) Despawn(&clone->gameObject(), delay);
    }
    // Back to its pool at once, or after `delay`; an object no pool handed out is destroyed.
    virtual void Despawn(Engine::GameObject* clone, float delay = 0) = 0;

protected:
    virtual int DefaultCapacity() const = 0;

private:
    template <class T>
    static T* ComponentOf(Engine::GameObject* clone) {
        return clone != nullptr ? clone->GetComponent<T>() : nullptr;
    }
};

} // namespace Tovane::BaseServices::PoolServices
