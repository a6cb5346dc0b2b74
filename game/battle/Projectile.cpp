#include "game/battle/Projectile.h"

#include <algorithm>

#include "BaseScripts/Runtime/PoolService/IPoolService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace Quellor::Game {

using Engine::Vector3;

void Projectile::Init(Engine::Transform* target_, float duration_, std::function<void()> onComplete_) {
    duration = duration_;
    target = target_;
    onComplete = std::move(onComplete_);
    timeElapsed = 0.0f;
    startPosition = transform().position();
    lastTargetPosition = target_ != nullptr ? target_->position() : startPosition;
    flying = true;
}

void Projectile::Clear() {
    flying = false;
    if (auto* pool = Tovane::BaseServices::TovaneServices::PoolService()) {
        pool->Despawn(this);
    } else {
        Engine::Destroy(&gameObject());
    }
}

Vector3 Projectile::TargetPosition() {
    if (target) lastTargetPosition = target->position();
    return lastTargetPosition;
}

Vector3 Projectile::PathPoint(float t) { return Vector3::Lerp(startPosition, TargetPosition(), t); }

Vector3 Projectile::LookPoint(float t) { return PathPoint(std::clamp(t + 0.01f, 0.0f, 1.0f)); }

void Projectile::FaceFlight(Vector3 position, Vector3 lookAt) {
    const Vector3 direction = lookAt - position;
    if (direction.SqrMagnitude() < 1e-12f) return;
    transform().SetRotation(Engine::Quaternion::LookRotation(direction, Vector3::Up()));
}

void Projectile::Arrive() {
    // Taken out first: the action may launch again from this very object once it is pooled.
    auto action = std::move(onComplete);
    onComplete = nullptr;
    Engine::Handle<Projectile> self(this);
    if (action) action();
    // The action may end the fight and take the projectile with it.
    if (self && !self->IsDestroyRequested()) Clear();
}

bool Projectile::Step() {
    if (!flying) return false;
    timeElapsed += Engine::Time::deltaTime();
    const float t = duration > 0.0f ? std::clamp(timeElapsed / duration, 0.0f, 1.0f) : 1.0f;
    const Vector3 position = PathPoint(t);
    transform().SetPosition(position);
    if (t >= 1.0f) {
        flying = false;
        Arrive();
        return true;
    }
    FaceFlight(position, LookPoint(t));
    return false;
}

void Projectile::FixedUpdate() { Step(); }

} // namespace Quellor::Game
