#include "game/battle/CharacterAnimationController.h"

#include "game/battle/AnimationClipLookup.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tasks/Awaitables.h"

namespace Quellor::Game {

void CharacterAnimationController::Awake() {
    boneReferences = GetComponent<Quellor::Game::CharacterBoneReferences>();
    animationEventHandler = GetComponent<CharacterAnimationEventHandler>();
}

void CharacterAnimationController::OnDestroy() { StopMotionTime(); }

void CharacterAnimationController::SetTrigger(const std::string& name) {
    if (animator) animator->SetTrigger(name);
}

void CharacterAnimationController::PlayAttackAnimation(bool random, int index) {
    if (random) index = Engine::Random::Range(0, 2);
    SetTrigger("attack_" + std::to_string(index));
    CallAnimateMotionTime(index == 0 ? animationDurations.attack1AnimationDuration
                                     : animationDurations.attack2AnimationDuration,
                          false);
    animationState = AnimationState::attacking;
}

void CharacterAnimationController::PlayAbilityAnimation(int index) {
    SetTrigger("ability_" + std::to_string(index));
    CallAnimateMotionTime(animationDurations.abilityAnimationDuration, false);
    animationState = AnimationState::usingAbility;
}

void CharacterAnimationController::PlayDeathAnimation(int index) {
    SetTrigger("death_" + std::to_string(index));
    CallAnimateMotionTime(animationDurations.deathAnimationDuration, false);
    animationState = AnimationState::dead;
}

void CharacterAnimationController::PlayVictoryAnimation(int index) {
    SetTrigger("victory_" + std::to_string(index));
    animationState = AnimationState::victory;
}

void CharacterAnimationController::SetSpeed(float speed) {
    if (animator) animator->SetFloat("speed", speed);
}

void CharacterAnimationController::ResetAnimator() {
    StopMotionTime();
    SetTrigger("reset");
    animationState = AnimationState::idle;
}

void CharacterAnimationController::SetMotionTime(float value) {
    // Set every frame of an attack: the parameter's name is made once.
    static const std::string MotionTime = "motion_time";
    if (animator) animator->SetFloat(MotionTime, value);
}

void CharacterAnimationController::StopMotionTime() {
    if (motionTimeRoutine) {
        auto routine = std::move(motionTimeRoutine);
        motionTimeRoutine = nullptr;
        routine->Cancel();
    }
}

void CharacterAnimationController::CallAnimateMotionTime(float duration, bool reset) {
    StopMotionTime();
    auto source = std::make_shared<Engine::CancellationTokenSource>();
    motionTimeRoutine = source;
    AnimateMotionTime(duration, reset, source->Token()).Forget(*this);
}

Engine::Task<void> CharacterAnimationController::AnimateMotionTime(float duration, bool reset,
                                                                   Engine::CancellationToken token) {
    auto finish = [this, reset, token] {
        // A routine that was replaced must not clear its successor.
        if (!token.IsCancellationRequested()) motionTimeRoutine = nullptr;
        if (reset) ResetAnimator();
    };
    if (!animator) {
        finish();
        co_return;
    }
    float t = 0.0f;
    while (true) {
        SetMotionTime(t);
        // A duration of zero (an editor value) ends after one frame instead of never.
        t = duration > 0.0f ? t + Engine::Time::deltaTime() / duration : std::numeric_limits<float>::infinity();
        co_await Engine::WaitForEndOfFrame(token);
        if (t > 1.0f) break;
    }
    finish();
}

std::shared_ptr<Engine::AnimationClip> CharacterAnimationController::GetAnimationClip(
    const Engine::RuntimeAnimatorController* controller, const Engine::AnimatorOverrideController* overrideController,
    const std::string& stateName) {
    return AnimationClipLookup::Find(controller, overrideController, stateName, overrides);
}

bool CharacterAnimationController::HasAnimationClip(const std::string& animationName) {
    if (!animator || !animator->runtimeAnimatorController()) return false;
    const auto* controller = animator->runtimeAnimatorController().get();
    return GetAnimationClip(controller, dynamic_cast<const Engine::AnimatorOverrideController*>(controller),
                            animationName) != nullptr;
}

} // namespace Quellor::Game
