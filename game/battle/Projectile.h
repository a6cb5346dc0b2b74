#pragma once
// A pooled visual carrier of an attack or ability effect: flies in the physics step from where it
// was placed to a (moving) target in a fixed time, runs the launcher's on-arrival action, and
// returns to the pool.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Quellor::Game {

class Projectile : public Engine::Component {
public:
    Engine::Vector3 startPosition;
    float timeElapsed = 0.0f;
    Engine::Handle<Engine::Transform> target;
    float duration = 0.0f;
    std::function<void()> onComplete;

    // Call after the pool placed the projectile: the flight starts from its current position.
    virtual void Init(Engine::Transform* target, float duration, std::function<void()> onComplete);
    // Returns the object to the pool at once (destroys it when it came from no pool).
    virtual void Clear();

    // The tick. A destroyed target is flown to where it was last seen; a non-positive flight time
    // arrives at the first step.
    void FixedUpdate() override;

    bool IsFlying() const { return flying; }
    // Where the target stands now, or where it was last seen.
    Engine::Vector3 TargetPosition();

protected:
    // t in [0, 1]: the point of the flight at that fraction.
    virtual Engine::Vector3 PathPoint(float t);
    // Where the projectile looks from `position` at fraction t.
    virtual Engine::Vector3 LookPoint(float t);
    virtual void FaceFlight(Engine::Vector3 position, Engine::Vector3 lookAt);
    virtual void Arrive();
    // Advances the flight; true once it arrived (after Arrive ran).
    bool Step();

private:
    Engine::Vector3 lastTargetPosition;
    bool flying = false;
};

} // namespace Quellor::Game
