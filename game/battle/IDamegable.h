#pragma once
// Whatever can be hit: its transform, whether it is dead, and the hit itself.
namespace Engine {
class Transform;
}

namespace Quellor::Game {

class DamageData;
class IDamegeSource;

class IDamegable {
public:
    virtual ~IDamegable() = default;
    virtual Engine::Transform& TargetTransform() const = 0;
    virtual bool IsDead() const = 0;
    // The victim may change the hit record (it mitigates the amount in place).
    virtual void TakeDamage(const IDamegeSource* source, DamageData& damageData) = 0;
};

} // namespace Quellor::Game
