#include "game/battle/abilities/StunAndDamageEnemiesInRadiusAbility.h"

#include "engine/core/Transform.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/CharacterCombatController.h"
#include "game/battle/DamageData.h"
#include "game/battle/abilities/AbilityEffects.h"
#include "engine/json/AssetReader.h"

namespace Quellor::Game {

bool StunAndDamageEnemiesInRadiusAbility::CanUse(CharacterBase& caster) {
    const CharacterCombatController* brain = caster.CombatController();
    return brain != nullptr && brain->IsTargetInRange();
}

Engine::Task<void> StunAndDamageEnemiesInRadiusAbility::Activate(CharacterBase& caster,
                                                                 Engine::CancellationToken token) {
    if (caster.IsDead() || token.IsCancellationRequested()) co_return;
    character = &caster;
    const std::string abilityId = AbilityId;
    try {
        ListenAttackEvent(caster);
        // The clap is heard when the cast starts, not at its hit moment.
        AbilityEffects::PlayAbilitySound(caster);
        co_await PlayAbilityAnimationAndWait(caster, token);
    } catch (const Engine::OperationCanceledException&) {
    } catch (const std::exception& error) {
        LogActivationError("Error activating " + abilityId + " ability: ", error);
    }
}

void StunAndDamageEnemiesInRadiusAbility::OnAttackEventReceived() {
    StopListeningAttackEvent();
    const Engine::Handle<CharacterBase> caster = character;
    if (!caster) return;
    // A copy of the roster's handles: the hit that ends the fight ends it inside this walk, and
    // whatever the fight's end does to the roster must not disturb it.
    const std::vector<Engine::Handle<CharacterBase>> opponents = AbilityEffects::OpposingSide(*caster);
    const Engine::Vector3 centre = caster->transform().position();
    if (abilityParticlePrefab) AbilityEffects::SpawnTimed(abilityParticlePrefab, centre);
    if (opponents.empty()) return;
    const float reach = GetStunRadius() * AbilityEffects::CellWidth();
    const float seconds = GetStunDuration();
    const std::vector<StatModifier> modifiers = GetCharacterStatModifiers(*caster);
    for (const Engine::Handle<CharacterBase>& handle : opponents) {
        if (!caster) return;
        CharacterBase* victim = handle.Get();
        if (victim == nullptr || victim->IsDead() || victim == caster.Get()) continue;
        if (Engine::Vector3::Distance(centre, victim->transform().position()) > reach) continue;
        // Of the caster's own kind, as its attacks are: a spellcaster's clap scales on its magic.
        DamageData hit(DamageType::Auto, caster->Stats(), modifiers);
        victim->TakeDamage(caster.Get(), hit);
        if (handle && !handle->IsDead()) handle->Stun(seconds);
    }
}

std::string StunAndDamageEnemiesInRadiusAbility::GetDescription() const {
    return ReplaceValue(Description, "{val}", GetStunDuration(), "<b><color=yellow>{0}</color></b>");
}

void StunAndDamageEnemiesInRadiusAbility::LoadFields(Engine::AssetReader& reader, const ConfigDatabase&) {
    AbilityEffects::ReadStarTable(reader, "stunDuration", stunDuration, 0.0f, 10.0f);
    AbilityEffects::ReadStarTable(reader, "stunRadius", stunRadius, 0.0f, 20.0f);
    abilityParticlePrefab = AbilityEffects::ReadPrefab(reader, "abilityParticlePrefab", false);
}

} // namespace Quellor::Game
