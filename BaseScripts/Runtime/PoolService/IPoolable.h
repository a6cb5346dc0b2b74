#pragma once
// A pooled component: the pool service sends "OnSpawn" when its clone is taken out and
// "OnDespawn" when it is put back, to every IPoolable component of the clone's root object.
// A component implements the accessors with its own object and transform:
//   Engine::GameObject& gameObject() const override { return Component::gameObject(); }
//   Engine::Transform& transform() const override { return Component::transform(); }
namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace Tovane::BaseServices::PoolServices {

class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void OnSpawn() = 0;
    virtual void OnDespawn() = 0;
    virtual Engine::GameObject& gameObject() const = 0;
    virtual Engine::Transform& transform() const = 0;
};

} // namespace Tovane::BaseServices::PoolServices
