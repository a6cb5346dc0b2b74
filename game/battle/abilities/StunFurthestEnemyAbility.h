#pragma once
// Lobs a bolt at the opponent standing farthest from the caster; it stuns that opponent when it
// lands. No damage is dealt.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "game/battle/abilities/BaseAbility.h"

namespace Quellor::Game {

class StunFurthestEnemyAbility : public AbilityKind<StunFurthestEnemyAbility, AnimationAbility> {
public:
    static constexpr float ArcHeight = 4.0f;
    static constexpr float FlightTimeFactor = 0.4f;

    Engine::PrefabRef projectilePrefab;
    // Per star level: the stun in seconds.
    std::vector<float> stunDuration;
    // The target of the latest cast.
    Engine::Handle<CharacterBase> furthestCharacter;

    const char* TypeName() const override { return "StunFurthestEnemyAbility"; }
    bool CanUse(CharacterBase& character) override;
    Engine::Task<void> Activate(CharacterBase& character, Engine::CancellationToken cancellationToken) override;
    std::string GetDescription() const override;

    float GetStunDuration() const { return StarValue(stunDuration); }

protected:
    void OnAttackEventReceived() override;
    void LoadFields(Engine::AssetReader& reader, const ConfigDatabase& database) override;
};

} // namespace Quellor::Game
