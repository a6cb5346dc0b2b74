/*
 * Ties an ability's effect to a hit event of the caster's animation. A derived kind calls
 * ListenAttackEvent first and then awaits PlayAbilityAnimationAndWait, which does not subscribe by
 * itself. The subscription ends at the first hit or when the wait's coroutine ends, whichever
 * comes first, and listeningAttackEvent keeps the two paths from undoing it twice.
 */
#include "engine/tasks/Awaitables.h"
#include "game/battle/CharacterAnimationController.h"
#include "game/battle/CharacterAnimationEventHandler.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/CharacterCombatController.h"
#include "game/battle/abilities/BaseAbility.h"

namespace Quellor::Game {

namespace {

CharacterAnimationController* AnimationControllerOf(const CharacterBase& caster) {
    const CharacterCombatController* controller = caster.CombatController();
    return controller != nullptr ? controller->animationController.Get() : nullptr;
}

} // namespace

void AnimationAbility::ListenAttackEvent(CharacterBase& caster) {
    if (listeningAttackEvent) return;
    CharacterAnimationController* animation = AnimationControllerOf(caster);
    CharacterAnimationEventHandler* handler = animation != nullptr ? animation->AnimationEventHandler() : nullptr;
    if (handler != nullptr)
        attackEventSubscription = handler->OnAttackTriggered.Subscribe([this] {
            // Unsubscribing first keeps a second hit event of the same cast from applying the
            // effect again.
            StopListeningAttackEvent();
            OnAttackEventReceived();
        });
    // Set even when no handler was found, so the flag tells that a cast is listening, not that a
    // connection exists.
    listeningAttackEvent = true;
}

void AnimationAbility::StopListeningAttackEvent() {
    if (!listeningAttackEvent) return;
    attackEventSubscription.Disconnect();
    attackEventSubscription = Engine::Subscription();
    listeningAttackEvent = false;
}

float AnimationAbility::AbilityAnimationDuration(const CharacterBase& caster) {
    CharacterAnimationController* animation = AnimationControllerOf(caster);
    return animation != nullptr ? animation->AnimDurations().abilityAnimationDuration : 1.0f;
}

Engine::Task<void> AnimationAbility::PlayAbilityAnimationAndWait(CharacterBase& caster,
                                                                 Engine::CancellationToken token) {
    struct StopOnExit {
        AnimationAbility* ability;
        Engine::LifetimeToken::Watcher alive;
        ~StopOnExit() {
            // This also runs when a suspended coroutine is torn down, when the ability itself may
            // already be destroyed.
            if (!!alive.IsAlive()) ability->StopListeningAttackEvent();
        }
    } stop{this, LifeToken()};
    if (CharacterAnimationController* animation = AnimationControllerOf(caster)) animation->PlayAbilityAnimation(0);
    const int milliseconds = static_cast<int>(AbilityAnimationDuration(caster) * 1000.0f);
    co_await Engine::Delay(milliseconds, Engine::DelayType::RealTime, token);
}

} // namespace Quellor::Game
