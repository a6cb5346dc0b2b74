#pragma once
// Shields the caster and every living ally within reach by a share of each one's own maximum
// health, at the middle of the caster's ability animation; a drop falls onto each shielded ally.
#include <vector>

#include "engine/core/Prefab.h"
#include "game/battle/abilities/BaseAbility.h"

namespace Quellor::Game {

class AlliesGainShieldAbility : public AbilityKind<AlliesGainShieldAbility> {
public:
    static constexpr float ShieldDelayFactor = 0.5f;
    static constexpr float RecoveryFactor = 0.8f;
    static constexpr float DropFlightTime = 0.3f;

    // Per star level: the shield as a fraction of the receiver's maximum health.
    std::vector<float> shieldMaxHealthPercentage;
    // Reach around the caster, in board cells.
    float radius = 5.0f;
    Engine::PrefabRef abilityParticlePrefab;
    Engine::PrefabRef allyShieldProjectilePrefab;
    Engine::PrefabRef allyShieldExplosionPrefab;

    const char* TypeName() const override { return "AlliesGainShieldAbility"; }
    bool CanUse(CharacterBase& character) override;
    Engine::Task<void> Activate(CharacterBase& character, Engine::CancellationToken cancellationToken) override;
    std::string GetDescription() const override;

    float GetShieldMaxHealthPercentage() const { return StarValue(shieldMaxHealthPercentage); }

protected:
    void LoadFields(Engine::AssetReader& reader, const ConfigDatabase& database) override;

private:
    void DropShieldOn(CharacterBase& ally) const;
};

} // namespace Quellor::Game
