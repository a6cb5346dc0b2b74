#pragma once
// A simpler animation driver for entities with spawn, move, jump, attack and take-damage
// animations: each Play fires its trigger and nothing more (no motion time, no state kept). The
// board characters use CharacterAnimationController instead.
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tasks/Task.h"
#include "game/battle/AnimationClipLookup.h"

namespace Quellor::Game {

class EntityAnimator : public Engine::Component {
public:
    // Seconds, authored with the entity; none of the operations reads them.
    struct AnimationDurations {
        float deathAnimationDuration = 1.0f;
        float takeDamageAnimationDuration = 1.0f;
        float attackAnimationDuration = 1.0f;
        float airSpawnAnimationDuration = 1.0f;
        float grounSpawnAnimationDuration = 1.0f;
        float moveAnimationDuration = 1.0f;
        float jumpAnimationDuration = 1.0f;
    };

    Engine::Handle<Engine::Animator> animator;
    AnimationDurations animationDurations;

    Engine::Animator* Animator() const { return animator.Get(); }

    // Always the first death clip, whatever the index.
    void playDeathAnimation(int index);
    void PlayAttackAnimation(int index);
    void PlayTakeDamageAnimation(int index);
    void PlaySpawnAnimation(int index);
    void PlayJumpAnimation(int index);
    void PlayMoveAnimation(int index);
    void ResetAnimator();
    void SetMotionTime(float value);
    // Drives "motion_time" from 0 past 1 over `duration` seconds of game time, one step a frame;
    // with `reset` fires "reset" at the end. It runs to its end (or the entity's) once started.
    void AnimateMotionTime(float duration, bool reset);

    bool HasAnimationClip(const std::string& animationName);
    bool HasSpawnAnimation(int index);
    std::shared_ptr<Engine::AnimationClip> GetAnimationClip(const Engine::RuntimeAnimatorController* controller,
                                                            const Engine::AnimatorOverrideController* overrideController,
                                                            const std::string& stateName);

private:
    void SetTrigger(const std::string& name);
    Engine::Task<void> AnimateMotionTimeAsync(float duration, bool reset);

    AnimationClipLookup::ClipPairs overrides;
};

} // namespace Quellor::Game
