/*
 * Listens to the owner's damage event and answers a hit that leaves health low enough with a
 * shield. CheckConditions makes the decision and starts Activate itself. The isActivated flag ties
 * the steps together: Activate sets it, CheckConditions stops at it, and ResetAbility clears it
 * for the next round.
 */
#include "game/battle/abilities/GainShieldOnHealthDropAbility.h"

#include <limits>

#include "engine/core/Transform.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/abilities/AbilityEffects.h"
#include "game/content/StatIds.h"

namespace Quellor::Game {

GainShieldOnHealthDropAbility::GainShieldOnHealthDropAbility(const GainShieldOnHealthDropAbility& other)
    : AbilityKind(other),
      abilityActivateHealthPercentage(other.abilityActivateHealthPercentage),
      shieldMaxHealthPercentage(other.shieldMaxHealthPercentage),
      gainShieldParticle(other.gainShieldParticle) {}

void GainShieldOnHealthDropAbility::Listener(CharacterBase& owner) {
    BaseAbility::Listener(owner);
    damageSubscription =
        owner.OnCharacterTakeDamage.Subscribe([this](CharacterBase& damaged) { CheckConditions(damaged); });
}

void GainShieldOnHealthDropAbility::ClearAbility(CharacterBase& owner) {
    BaseAbility::ClearAbility(owner);
    // Assigning an empty subscription lets go of the old one, so later hits no longer reach
    // CheckConditions.
    damageSubscription = Engine::Subscription();
}

void GainShieldOnHealthDropAbility::ResetAbility(CharacterBase&) { isActivated = false; }

void GainShieldOnHealthDropAbility::CheckConditions(CharacterBase& character) {
    if (isActivated) return;
    const float maxHealth = character.StatValue(StatIds::MaxHealth);
    // Without a positive maximum there is no fraction to compare.
    if (!(maxHealth > 0.0f)) return;
    // With the default 0.4 and a maximum of 500, health of 200 triggers and 201 does not. A
    // killing hit passes this test too, but Activate then returns on IsDead and leaves the flag
    // unset.
    if (abilityActivateHealthPercentage >= character.CurrentHealth / maxHealth)
        Activate(character, Engine::CancellationToken::None()).Forget(character);
}

Engine::Task<void> GainShieldOnHealthDropAbility::Activate(CharacterBase& character,
                                                           Engine::CancellationToken cancellationToken) {
    if (character.IsDead() || cancellationToken.IsCancellationRequested()) co_return;
    // Set before the shield is given, so a damage event raised from the calls below could not
    // start a second one.
    isActivated = true;
    // A maximum of 1000 and a star value of 0.25 give a shield of 250.
    character.GainShield(character.StatValue(StatIds::MaxHealth) * GetShieldMaxHealthPercentage());
    // The sound depends on the particle: with no prefab set, neither is played.
    if (gainShieldParticle) {
        AbilityEffects::SpawnTimed(gainShieldParticle, character.transform().position(),
                                          Engine::Quaternion::Identity());
        AbilityEffects::PlayAbilitySound(character);
    }
}

float GainShieldOnHealthDropAbility::GetShieldMaxHealthPercentage() const {
    return StarValue(shieldMaxHealthPercentage);
}

std::string GainShieldOnHealthDropAbility::GetDescription() const {
    return ReplaceValue(Description, "{val}", GetShieldMaxHealthPercentage() * 100.0f);
}

void GainShieldOnHealthDropAbility::LoadFields(Engine::AssetReader& reader, const ConfigDatabase&) {
    reader.Optional("abilityActivateHealthPercentage", abilityActivateHealthPercentage);
    // The negated form also rejects NaN, which fails both comparisons. A value of 1 is allowed and
    // lets a hit at any health trigger the shield.
    if (!(abilityActivateHealthPercentage > 0.0f && abilityActivateHealthPercentage <= 1.0f))
        reader.Fail("abilityActivateHealthPercentage", "must lie above 0 and at most 1");
    // Fractions above 1 are accepted, so a shield may be up to ten times the maximum health.
    AbilityEffects::ReadStarTable(reader, "shieldMaxHealthPercentage", shieldMaxHealthPercentage, 0.0f, 10.0f);
    gainShieldParticle = AbilityEffects::ReadPrefab(reader, "gainShieldParticle");
}

} // namespace Quellor::Game
