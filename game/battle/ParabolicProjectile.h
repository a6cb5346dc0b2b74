#pragma once
// A projectile on an arc: it peaks `height` above the straight line halfway through its flight.
#include "engine/core/Math.h"
#include "game/battle/Projectile.h"

namespace Quellor::Game {

class ParabolicProjectile : public Projectile {
public:
    float height = 1.0f;

    void Init(Engine::Transform* target, float duration, std::function<void()> onComplete) override;

    static Engine::Vector3 CalculateParabolicPosition(Engine::Vector3 start, Engine::Vector3 end, float height,
                                                      float t);

protected:
    Engine::Vector3 PathPoint(float t) override;
    // Not clamped: near the end the projectile keeps looking along the falling arc.
    Engine::Vector3 LookPoint(float t) override;
};

} // namespace Quellor::Game
