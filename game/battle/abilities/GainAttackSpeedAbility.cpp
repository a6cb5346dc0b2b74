/*
 * Stacks an attack speed bonus through one StatModifier shared with the caster's stats. The first
 * Activate creates it and registers it under UniqueAbilityId; later casts grow that same object
 * and then announce the change. ResetAbility takes it off and drops the pointer, so the next cast
 * starts again from the configured values.
 */
#include "game/battle/abilities/GainAttackSpeedAbility.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/abilities/AbilityEffects.h"
#include "game/content/StatIds.h"

namespace Quellor::Game {

namespace {

// Returns the first match as a pointer into the given vector, or null if there is none; the vector
// must outlive the pointer.
const StatModifier* FirstAttackSpeedModifier(const std::vector<StatModifier>& modifiers) {
    const auto it = std::find_if(modifiers.begin(), modifiers.end(),
                                 [](const StatModifier& m) { return m.Id == StatIds::AttackSpeed; });
    return it == modifiers.end() ? nullptr : &*it;
}

} // namespace

// tempAttackSpeedModifier stays null in the copy: with a shared pointer, casts of one ability
// would grow the bonus of the other.
GainAttackSpeedAbility::GainAttackSpeedAbility(const GainAttackSpeedAbility& other)
    : AbilityKind(other), effect(other.effect) {}

Engine::Task<void> GainAttackSpeedAbility::Activate(CharacterBase& caster, Engine::CancellationToken cancellationToken) {
    if (cancellationToken.IsCancellationRequested()) co_return;
    try {
        if (caster.IsDead() || cancellationToken.IsCancellationRequested()) co_return;
        // Kept in a local because m points into it until the end of the cast.
        const std::vector<StatModifier> modifiers = GetCharacterStatModifiers(caster);
        const StatModifier* m = FirstAttackSpeedModifier(modifiers);
        if (m == nullptr) {
            Engine::Log::Error("Attack Speed modifier not found in " + Name + " ability.");
            co_return;
        }
        SpawnParticle(caster.transform());
        if (!tempAttackSpeedModifier) {
            tempAttackSpeedModifier = std::make_shared<StatModifier>(m->Id, m->AddValue, m->MultValue);
            caster.GetStats().AddStatModifier(UniqueAbilityId(), tempAttackSpeedModifier);
        } else {
            // Added parts sum up and factors compound: with AddValue 0 and MultValue 1.1, the
            // second cast brings the factor to 1.21 and the third to 1.331.
            tempAttackSpeedModifier->AddValue += m->AddValue;
            tempAttackSpeedModifier->MultValue *= m->MultValue;
        }
        // Growing the modifier in place calls nothing on the stats, so the change has to be
        // announced here.
        caster.OnStatsChangeHandler();
        AbilityEffects::PlayAbilitySound(caster);
    } catch (const std::exception& error) {
        LogActivationError("Error activating " + UniqueAbilityId() + " ability: ", error);
    }
}

void GainAttackSpeedAbility::ResetAbility(CharacterBase& owner) {
    owner.RemoveStatModifier(UniqueAbilityId(), std::string(StatIds::AttackSpeed));
    // A null pointer sends the next Activate into the branch that creates and registers a new
    // modifier.
    tempAttackSpeedModifier = nullptr;
}

void GainAttackSpeedAbility::SpawnParticle(Engine::Transform& parent) {
    AbilityEffects::SpawnTimed(effect, Engine::Vector3::Zero(), Engine::Quaternion::Identity(), &parent);
}

void GainAttackSpeedAbility::LoadFields(Engine::AssetReader& reader, const ConfigDatabase&) {
    if (CharacterStarStatModifiers.size() != AbilityEffects::StarLevels)
        reader.Fail("CharacterStarStatModifiers", "must hold 4 entries, one per star level");
    // Checks each star level at load and reports the index of a bad one, so the gap does not wait
    // for a cast at that level to show.
    for (std::size_t i = 0; i < CharacterStarStatModifiers.size(); ++i)
        if (FirstAttackSpeedModifier(CharacterStarStatModifiers[i].StatModifiers) == nullptr)
            reader.FailAt("CharacterStarStatModifiers", i, "needs an \"attack_speed\" modifier");
    effect = AbilityEffects::ReadPrefab(reader, "effect");
}

} // namespace Quellor::Game
