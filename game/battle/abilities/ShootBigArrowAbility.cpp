/*
 * Activate chooses the farthest opponent and plays the animation; the attack event then spawns the
 * arrow, aims it at that same opponent and gives it the flight time and the damage. The fields
 * character and furthestEnemy carry the choice from one half to the other, so they are set before
 * the subscription. The choice is not repeated at the release, even if another opponent is farther
 * away by then.
 */
#include "game/battle/abilities/ShootBigArrowAbility.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/CharacterCombatController.h"
#include "game/battle/CollidableProjectile.h"
#include "game/battle/DamageData.h"
#include "game/battle/abilities/AbilityEffects.h"
#include "engine/json/AssetReader.h"

namespace Quellor::Game {

namespace {

constexpr const char* ErrorPrefix = "Error activating ShootBigArrowAbility: ";

} // namespace

bool ShootBigArrowAbility::CanUse(CharacterBase&) { return true; }

Engine::Task<void> ShootBigArrowAbility::Activate(CharacterBase& caster, Engine::CancellationToken token) {
    character = &caster;
    try {
        const std::vector<Engine::Handle<CharacterBase>> opponents = AbilityEffects::OpposingSide(caster);
        // Leaving here, before the subscription, means no arrow can follow from this cast.
        if (caster.IsDead() || token.IsCancellationRequested() || opponents.empty()) co_return;
        furthestEnemy = AbilityEffects::FurthestCharacter(caster, opponents);
        if (!furthestEnemy) co_return;
        ListenAttackEvent(caster);
        AbilityEffects::Face(caster, *furthestEnemy);
        co_await PlayAbilityAnimationAndWait(caster, token);
    } catch (const Engine::OperationCanceledException&) {
    } catch (const std::exception& error) {
        LogActivationError(ErrorPrefix, error);
    }
}

void ShootBigArrowAbility::OnAttackEventReceived() {
    // One arrow per cast: a second event from the same animation finds no subscriber.
    StopListeningAttackEvent();
    try {
        CharacterBase* caster = character.Get();
        // A target destroyed (not merely killed) since the choice leaves nothing to aim at.
        CharacterBase* enemy = furthestEnemy.Get();
        if (caster == nullptr || enemy == nullptr) return;
        CharacterCombatController* brain = caster->CombatController();
        const Engine::Vector3 from =
            brain != nullptr ? brain->GetProjectileSpawnTransform().position() : caster->transform().position();
        // Measured from the caster, not from the spawn point; 15 units at speed 10 give a flight
        // of 1.5 s.
        const float distance = Engine::Vector3::Distance(caster->transform().position(), enemy->transform().position());
        Engine::GameObject* spawned = AbilityEffects::Spawn(arrowPrefab, from, caster->transform().rotation());
        auto* arrow = spawned != nullptr ? spawned->GetComponent<CollidableProjectile>() : nullptr;
        if (arrow == nullptr) {
            // The object has already been spawned, so it is removed before the throw would leave
            // it without a user.
            if (spawned != nullptr) Engine::Destroy(spawned);
            throw std::runtime_error("the arrow template has no piercing projectile");
        }
        AbilityEffects::PlayAbilitySound(*caster);
        // Of the caster's own kind, as its attacks are: a spellcaster's bolt scales on its magic.
        const DamageData hit(DamageType::Auto, caster->Stats(), GetCharacterStatModifiers(*caster));
        arrow->Init(&AbilityEffects::Bone(*enemy, false), distance / arrowSpeed, caster, hit, nullptr);
    } catch (const std::exception& error) {
        LogActivationError(ErrorPrefix, error);
    }
}

void ShootBigArrowAbility::LoadFields(Engine::AssetReader& reader, const ConfigDatabase&) {
    arrowPrefab = AbilityEffects::ReadPrefab(reader, "arrowPrefab", true);
    reader.Optional("arrowSpeed", arrowSpeed);
    // The speed is a divisor at the release, so zero must not get through; the negated test also
    // rejects NaN.
    if (!(arrowSpeed > 0.0f)) reader.Fail("arrowSpeed", "must be above 0");
}

} // namespace Quellor::Game
