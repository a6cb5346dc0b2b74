/*
 * Deals timed damage by splitting the ability animation's duration into damageCount equal waits,
 * with a hit after each wait as long as caster and target are still there. The coroutine keeps the
 * caster and its combat controller in handles and tests them again after a wait, because the
 * battle goes on meanwhile. Sound and beam sit in a local guard whose destructor ends them on
 * whichever path the coroutine leaves. The division relies on the lower bound that LoadFields sets
 * for damageCount.
 */
#include "game/battle/abilities/ChanellingMagicAttackAbility.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Awaitables.h"
#include "game/battle/CharacterAnimationController.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/CharacterCombatController.h"
#include "game/battle/DamageData.h"
#include "game/battle/abilities/AbilityEffects.h"
#include "game/battle/abilities/LineRendererProjectile.h"
#include "engine/json/AssetReader.h"

namespace Quellor::Game {

namespace {

// Tested from the outside in, so an empty controller or target handle gives false before anything
// is called through it.
bool HasLivingTarget(const Engine::Handle<CharacterCombatController>& controller) {
    return controller && controller->target && !controller->target->IsDead();
}

} // namespace

bool ChanellingMagicAttackAbility::CanUse(CharacterBase& caster) {
    const CharacterCombatController* controller = caster.CombatController();
    return controller != nullptr && controller->Target() != nullptr && controller->IsTargetInRange();
}

Engine::Task<void> ChanellingMagicAttackAbility::Activate(CharacterBase& caster, Engine::CancellationToken token) {
    if (caster.IsDead() || token.IsCancellationRequested()) co_return;
    // The watcher lives in the coroutine frame, so it can still be asked after a wait when the
    // ability itself is gone.
    const Engine::LifetimeToken::Watcher alive = LifeToken();
    const Engine::Handle<CharacterBase> self(&caster);
    const Engine::Handle<CharacterCombatController> controller(caster.CombatController());
    // Sound and beam end however the channel ends: finished, target lost, cancelled, failed or
    // torn down with the caster.
    struct EndChannel {
        Tovane::BaseServices::Audio::SoundFileObject* sound = nullptr;
        Engine::Handle<LineRendererProjectile> beam;
        ~EndChannel() {
            AbilityEffects::StopSoundInstantly(sound);
            if (beam && !beam->IsDestroyRequested()) beam->Clear();
        }
    } channel;
    try {
        // Thrown inside the try, so a missing controller ends in the log below and does not reach
        // whoever awaits the task.
        if (!controller) throw std::logic_error("the caster has no combat controller");
        CharacterAnimationController* animation = controller->animationController.Get();
        // Without an animation controller the channel lasts 1 second and still deals its hits.
        const float duration = animation != nullptr ? animation->AnimDurations().abilityAnimationDuration : 1.0f;
        const int steps = damageCount;
        // A 2 second animation with damageCount 4 gives waits of 0.5 seconds, so the hits fall at
        // about 0.5, 1.0, 1.5 and 2.0 seconds.
        const float interval = duration / static_cast<float>(steps);

        Engine::Transform& spawn = controller->GetProjectileSpawnTransform();
        if (Engine::GameObject* beam = AbilityEffects::Spawn(lineRendererProjectile,
                                                             spawn.position(), Engine::Quaternion::Identity()))
            channel.beam = beam->GetComponent<LineRendererProjectile>();
        // Put into the guard before it is played, so a failure from here on still stops it.
        channel.sound = controller->AbilitySound;
        AbilityEffects::PlaySound(channel.sound);
        if (channel.beam && controller->target) channel.beam->Init(&spawn, &controller->target->transform(), interval);
        if (animation != nullptr) controller->animationController->PlayAbilityAnimation(0);

        for (int step = 0; step < steps; ++step) {
            // Tested before the wait too: when a hit has killed the target, the channel ends now
            // and not one interval later.
            if (!HasLivingTarget(controller)) co_return;
            co_await Engine::DelaySeconds(interval, Engine::DelayType::RealTime, token);
            // The ability's own life comes first, because building the hit calls one of its
            // members; the caster comes next, because its stats feed the hit.
            if (!alive.IsAlive() || !self || !HasLivingTarget(controller)) co_return;
            // Built anew for each step, so a change to the caster's stats during the channel
            // counts from the next hit on.
            DamageData hit(DamageType::Auto, self->Stats(), GetCharacterStatModifiers(*self));
            controller->target->TakeDamage(self.Get(), hit);
        }
    } catch (const Engine::OperationCanceledException&) {
    } catch (const std::exception& error) {
        LogActivationError("Error activating ChanellingMagicAttackAbility: ", error);
    }
}

void ChanellingMagicAttackAbility::LoadFields(Engine::AssetReader& reader, const ConfigDatabase&) {
    lineRendererProjectile = AbilityEffects::ReadPrefab(reader, "lineRendererProjectile", true);
    reader.Required("damageCount", damageCount);
    // The steps divide the animation's duration.
    if (damageCount <= 0) reader.Fail("damageCount", "must be at least 1");
}

} // namespace Quellor::Game
