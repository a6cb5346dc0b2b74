#pragma once
// Fires a character model's attack, ability, death and victory animations and drives their
// progress ("motion_time", 0 to 1) from code, so an animation lasts exactly as long as the game
// wants (an attack as long as the attack cooldown); tells which kind of animation is running.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "game/battle/AnimationState.h"
#include "game/battle/CharacterAnimationEventHandler.h"
#include "game/battle/CharacterBoneReferences.h"

namespace Quellor::Game {

class CharacterAnimationController : public Engine::Component {
public:
    // Seconds. The combat controller overwrites both attack durations with its attack cooldown.
    struct AnimationDurations {
        float attack1AnimationDuration = 1.0f;
        float attack2AnimationDuration = 1.0f;
        float deathAnimationDuration = 1.0f;
        float abilityAnimationDuration = 1.0f;
    };

    Engine::Handle<Engine::Animator> animator;
    AnimationDurations animationDurations;

    CharacterAnimationEventHandler* AnimationEventHandler() const { return animationEventHandler.Get(); }
    AnimationDurations& AnimDurations() { return animationDurations; }
    Engine::Animator* Animator() const { return animator.Get(); }
    Quellor::Game::AnimationState AnimationState() const { return animationState; }
    Quellor::Game::CharacterBoneReferences* CharacterBoneReferences() const { return boneReferences.Get(); }
    bool IsMotionTimeRunning() const { return motionTimeRoutine != nullptr; }

    // With `random`, the index is drawn (0 or 1) on the gameplay stream: the two clips may hit
    // at different moments, so the choice is part of the fight.
    void PlayAttackAnimation(bool random, int index);
    void PlayAbilityAnimation(int index);
    void PlayDeathAnimation(int index);
    void PlayVictoryAnimation(int index);
    void SetSpeed(float speed);
    void ResetAnimator();
    void SetMotionTime(float value);
    // Restarts the motion-time routine from 0 over `duration` seconds of game time.
    void CallAnimateMotionTime(float duration, bool reset);

    bool HasAnimationClip(const std::string& animationName);
    std::shared_ptr<Engine::AnimationClip> GetAnimationClip(const Engine::RuntimeAnimatorController* controller,
                                                            const Engine::AnimatorOverrideController* overrideController,
                                                            const std::string& stateName);

    void Awake() override;
    void OnDestroy() override;

private:
    void SetTrigger(const std::string& name);
    void StopMotionTime();
    Engine::Task<void> AnimateMotionTime(float duration, bool reset, Engine::CancellationToken token);

    Engine::Handle<Quellor::Game::CharacterBoneReferences> boneReferences;
    Engine::Handle<CharacterAnimationEventHandler> animationEventHandler;
    // The running routine's cancellation; null when none runs.
    std::shared_ptr<Engine::CancellationTokenSource> motionTimeRoutine;
    std::vector<std::pair<std::shared_ptr<Engine::AnimationClip>, std::shared_ptr<Engine::AnimationClip>>> overrides;
    Quellor::Game::AnimationState animationState = Quellor::Game::AnimationState::idle;
};

} // namespace Quellor::Game
