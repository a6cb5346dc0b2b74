#pragma once
// Strikes every living opponent within a radius of the caster at the hit moment of its ability
// animation: each takes its own physical hit and is then stunned.
#include <vector>

#include "engine/core/Prefab.h"
#include "game/battle/abilities/BaseAbility.h"

namespace Quellor::Game {

class StunAndDamageEnemiesInRadiusAbility : public AbilityKind<StunAndDamageEnemiesInRadiusAbility, AnimationAbility> {
public:
    // Per star level: the stun in seconds.
    std::vector<float> stunDuration;
    // Per star level: the reach around the caster, in board cells.
    std::vector<float> stunRadius;
    Engine::PrefabRef abilityParticlePrefab;

    const char* TypeName() const override { return "StunAndDamageEnemiesInRadiusAbility"; }
    // Only with a current target within attack range.
    bool CanUse(CharacterBase& character) override;
    Engine::Task<void> Activate(CharacterBase& character, Engine::CancellationToken cancellationToken) override;
    std::string GetDescription() const override;

    float GetStunDuration() const { return StarValue(stunDuration); }
    float GetStunRadius() const { return StarValue(stunRadius); }

protected:
    void OnAttackEventReceived() override;
    void LoadFields(Engine::AssetReader& reader, const ConfigDatabase& database) override;
};

} // namespace Quellor::Game
