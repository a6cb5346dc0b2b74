#pragma once
// Turns the hit event of an attack or ability clip ("OnAttack") into a call to whoever waits for
// the hit. An event left over from a blended-out animation, before motion time 0.1, hits nobody.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"

namespace Quellor::Game {

class CharacterAnimationEventHandler : public Engine::Component, public Engine::IAnimationEventReceiver {
public:
    using AnimationEventTrigger = Engine::Event<>;

    Engine::Handle<Engine::Animator> animator;
    AnimationEventTrigger OnAttackTriggered;

    void Start() override;
    void OnAnimationEvent(const std::string& functionName) override;
    void OnAttack(const std::string& animName);
    // The animator's "motion_time", 0 without an animator.
    float GetMotionTime() const;
};

} // namespace Quellor::Game
