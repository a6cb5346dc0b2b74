#pragma once
// Lobs a healing seed at the ally with the most maximum health and the least health left; the
// seed heals that ally by a share of its maximum health when it lands.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "game/battle/abilities/BaseAbility.h"

namespace Quellor::Game {

class HealAllyAbility : public AbilityKind<HealAllyAbility, AnimationAbility> {
public:
    static constexpr float ArcHeight = 4.0f;
    static constexpr float FlightTimeFactor = 0.4f;

    Engine::PrefabRef projectilePrefab;
    // Per star level: the heal as a fraction of the target's maximum health.
    std::vector<float> healPercents;
    // The ally chosen by the latest cast.
    Engine::Handle<CharacterBase> healTarget;

    const char* TypeName() const override { return "HealAllyAbility"; }
    bool CanUse(CharacterBase& character) override;
    Engine::Task<void> Activate(CharacterBase& character, Engine::CancellationToken cancellationToken) override;
    std::string GetDescription() const override;

    float GetHealPercent() const { return StarValue(healPercents); }
    // The first living member, replaced only by one with both more maximum health and a smaller
    // share of it left; null when none lives.
    static CharacterBase* ChooseTarget(const std::vector<Engine::Handle<CharacterBase>>& characters);

protected:
    void OnAttackEventReceived() override;
    void LoadFields(Engine::AssetReader& reader, const ConfigDatabase& database) override;
};

} // namespace Quellor::Game
