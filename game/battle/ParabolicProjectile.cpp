#include "game/battle/ParabolicProjectile.h"

#include <algorithm>

namespace Quellor::Game {

using Engine::Vector3;

void ParabolicProjectile::Init(Engine::Transform* target_, float duration_, std::function<void()> onComplete_) {
    Projectile::Init(target_, duration_, std::move(onComplete_));
}

Vector3 ParabolicProjectile::CalculateParabolicPosition(Vector3 start, Vector3 end, float height_, float t) {
    const float a = std::clamp(t, 0.0f, 1.0f);
    Vector3 point = start + (end - start) * a;
    point.y += height_ * 4.0f * t * (1.0f - t);
    return point;
}

Vector3 ParabolicProjectile::PathPoint(float t) {
    return CalculateParabolicPosition(startPosition, TargetPosition(), height, t);
}

Vector3 ParabolicProjectile::LookPoint(float t) {
    return CalculateParabolicPosition(startPosition, TargetPosition(), height, t + 0.01f);
}

} // namespace Quellor::Game
