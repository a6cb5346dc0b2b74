/*
 * Splits an animated strike between a coroutine and an event callback. Activate starts listening
 * for the attack event and waits out the animation, while OnAttackEventReceived delivers the blow
 * through Strike when the event arrives. The two halves share the character handle, which
 * therefore has to be set before listening starts. Each half catches its own errors.
 */
#include "game/battle/abilities/CommonAnimationAbility.h"

#include <exception>

#include "engine/core/Transform.h"
#include "engine/tasks/Awaitables.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/CharacterCombatController.h"
#include "game/battle/DamageData.h"
#include "game/battle/Projectile.h"
#include "game/battle/abilities/AbilityEffects.h"

namespace Quellor::Game {

namespace {

constexpr const char* ErrorPrefix = "Error activating CommonAnimationAbility: ";

} // namespace

bool CommonAnimationAbility::CanUse(CharacterBase& caster) {
    const CharacterCombatController* controller = caster.CombatController();
    return controller != nullptr && controller->IsTargetInRange();
}

Engine::Task<void> CommonAnimationAbility::Activate(CharacterBase& caster, Engine::CancellationToken cancellationToken) {
    if (caster.IsDead() || cancellationToken.IsCancellationRequested()) co_return;
    try {
        character = &caster;
        // Listening starts before the animation does, so an event early in the clip is not missed.
        ListenAttackEvent(caster);
        co_await PlayAbilityAnimationAndWait(caster, cancellationToken);
    } catch (const Engine::OperationCanceledException&) {
    } catch (const std::exception& error) {
        LogActivationError(ErrorPrefix, std::string_view(error.what()));
    }
}

void CommonAnimationAbility::OnAttackEventReceived() {
    // Stopping at the first event keeps it to one strike per activation, even if the clip raises
    // the event again.
    StopListeningAttackEvent();
    CharacterBase* caster = character.Get();
    // Time has passed since the cast, so the caster may be gone, dead or stunned by now; the
    // strike is then dropped.
    if (caster == nullptr || caster->IsDead() || caster->StunTimer > 0.0f) return;
    try {
        Strike(*caster);
    } catch (const std::exception& error) {
        LogActivationError(ErrorPrefix, std::string_view(error.what()));
    }
}

void CommonAnimationAbility::Strike(CharacterBase& caster) {
    CharacterCombatController* controller = caster.CombatController();
    // Read at the strike and not at the cast, so a change of target in between decides who is hit.
    CharacterBase* target = controller != nullptr ? controller->Target() : nullptr;
    if (target == nullptr || target->IsDead()) return;
    AbilityEffects::PlayAbilitySound(caster);
    DamageData hit(DamageType::Auto, caster.Stats(), GetCharacterStatModifiers(caster));
    if (!projectile) {
        target->TakeDamage(&caster, hit);
        return;
    }
    // A 1.5 second animation gives a flight of 0.2 * 1.5 = 0.3 seconds.
    const float flightTime = ProjectileFlightShare * AbilityAnimationDuration(caster);
    Projectile* flying = AbilityEffects::SpawnProjectile(
        projectile, controller->GetProjectileSpawnTransform().position(), caster.transform().rotation());
    if (flying == nullptr) return;
    Engine::Handle<CharacterBase> source(&caster);
    Engine::Handle<CharacterBase> victim(target);
    // The hit is captured by value with the stats of the launch, so later changes to the caster do
    // not alter it. The victim is tested again on arrival, while a caster that died during the
    // flight does not stop the hit.
    flying->Init(&AbilityEffects::Bone(*target, false), flightTime, [source, victim, hit]() mutable {
        if (!victim || victim->IsDead()) return;
        victim->TakeDamage(source.Get(), hit);
    });
}

void CommonAnimationAbility::LoadFields(Engine::AssetReader& reader, const ConfigDatabase&) {
    projectile = AbilityEffects::ReadPrefab(reader, "projectile");
}

} // namespace Quellor::Game
