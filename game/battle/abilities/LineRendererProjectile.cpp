/*
 * Init stores the two ends and collapses the line to a single point; FixedUpdate then lengthens it
 * until the elapsed time passes the interval, after which the hit effect appears and is moved
 * along with the end. The last known end positions are kept as plain vectors, so the beam outlasts
 * the loss of either transform. Clear hands the effect and the beam back.
 */
#include "game/battle/abilities/LineRendererProjectile.h"

#include <algorithm>

#include "BaseScripts/Runtime/PoolService/IPoolService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/battle/abilities/AbilityEffects.h"

namespace Quellor::Game {

namespace {

void Release(Engine::GameObject* object) {
    // Clear may run before a hit effect exists, hence the null test.
    if (object == nullptr || object->IsDestroyRequested()) return;
    if (auto* pool = Tovane::BaseServices::TovaneServices::PoolService())
        pool->Despawn(object, 0.0f);
    else
        Engine::Destroy(object);
}

} // namespace

void LineRendererProjectile::Init(Engine::Transform* start, Engine::Transform* targetTransform, float beamInterval) {
    startTransform = start;
    target = targetTransform;
    interval = beamInterval;
    // A pooled beam still holds the values of its last use, so the effect and the timer start over
    // here.
    hitParticleInstance = nullptr;
    intervalElapsed = 0.0f;
    if (!lineRenderer) lineRenderer = GetComponent<Engine::LineRenderer>();
    lastStart = start != nullptr ? start->position() : transform().position();
    lastTarget = targetTransform != nullptr ? targetTransform->position() : lastStart;
    if (lineRenderer) {
        lineRenderer->SetPositionCount(2);
        lineRenderer->SetPosition(0, lastStart);
        lineRenderer->SetPosition(1, lastStart);
    }
}

void LineRendererProjectile::Clear() {
    Release(hitParticleInstance.Get());
    hitParticleInstance = nullptr;
    Release(&gameObject());
}

void LineRendererProjectile::FixedUpdate() {
    intervalElapsed += Engine::Time::deltaTime();
    // A zero interval shows the whole beam at once rather than dividing by it.
    const float t = interval > 0.0f ? std::clamp(intervalElapsed / interval, 0.0f, 1.0f) : 1.0f;
    // A vanished end keeps the beam where that end was last seen.
    if (startTransform) lastStart = startTransform->position();
    if (target) lastTarget = target->position();
    // The height is added whole at every step: from x = 0 to x = 8, with 0.5 s of 2 s gone, the
    // end is at x = 2, already raised by 1.75.
    const Engine::Vector3 end =
        Engine::Vector3::Lerp(lastStart, lastTarget, t) + Engine::Vector3::Up() * TargetHeight;
    if (lineRenderer) {
        lineRenderer->SetPositionCount(2);
        lineRenderer->SetPosition(0, lastStart);
        lineRenderer->SetPosition(1, end);
    }
    // At exactly the interval the beam has its full length, but the effect waits for the next
    // step.
    if (!hitParticleInstance && intervalElapsed > interval) {
        if (!hitParticle) return;
        hitParticleInstance = AbilityEffects::Spawn(hitParticle, end, Engine::Quaternion::Identity());
    } else if (hitParticleInstance) {
        hitParticleInstance->transform().SetPosition(end);
    }
}

} // namespace Quellor::Game
