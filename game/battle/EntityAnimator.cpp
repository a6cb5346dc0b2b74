#include "game/battle/EntityAnimator.h"

#include <limits>

#include "engine/core/Time.h"
#include "engine/tasks/Awaitables.h"

namespace Quellor::Game {

void EntityAnimator::SetTrigger(const std::string& name) {
    if (animator) animator->SetTrigger(name);
}

void EntityAnimator::playDeathAnimation(int) { SetTrigger("death_0"); }
void EntityAnimator::PlayAttackAnimation(int index) { SetTrigger("attack_" + std::to_string(index)); }
void EntityAnimator::PlayTakeDamageAnimation(int index) { SetTrigger("take_damage_" + std::to_string(index)); }
void EntityAnimator::PlaySpawnAnimation(int index) { SetTrigger("spawn_" + std::to_string(index)); }
void EntityAnimator::PlayJumpAnimation(int index) { SetTrigger("jump_" + std::to_string(index)); }
void EntityAnimator::PlayMoveAnimation(int index) { SetTrigger("move_" + std::to_string(index)); }
void EntityAnimator::ResetAnimator() { SetTrigger("reset"); }

void EntityAnimator::SetMotionTime(float value) {
    if (animator) animator->SetFloat("motion_time", value);
}

void EntityAnimator::AnimateMotionTime(float duration, bool reset) { AnimateMotionTimeAsync(duration, reset).Forget(*this); }

Engine::Task<void> EntityAnimator::AnimateMotionTimeAsync(float duration, bool reset) {
    float t = 0.0f;
    while (t <= 1.0f) {
        if (!animator) co_return;
        SetMotionTime(t);
        // A zero duration ends after one step instead of never.
        t = duration > 0.0f ? t + Engine::Time::deltaTime() / duration : std::numeric_limits<float>::infinity();
        co_await Engine::NextFrame();
    }
    if (reset && animator) SetTrigger("reset");
}

std::shared_ptr<Engine::AnimationClip>
EntityAnimator::GetAnimationClip(const Engine::RuntimeAnimatorController* controller,
                                 const Engine::AnimatorOverrideController* overrideController, const std::string& stateName) {
    return AnimationClipLookup::Find(controller, overrideController, stateName, overrides);
}

bool EntityAnimator::HasAnimationClip(const std::string& animationName) {
    if (!animator || !animator->runtimeAnimatorController()) return false;
    const auto* controller = animator->runtimeAnimatorController().get();
    return GetAnimationClip(controller, dynamic_cast<const Engine::AnimatorOverrideController*>(controller), animationName) !=
           nullptr;
}

bool EntityAnimator::HasSpawnAnimation(int index) { return HasAnimationClip("spawn_" + std::to_string(index)); }

} // namespace Quellor::Game
