#pragma once
// One hit: its resolved kind, its amount before the victim's armour, and whether it was critical.
// Built from the striker's stats at the moment of the hit; the victim mitigates it in place.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/battle/DamageType.h"
#include "game/content/CharacterStats.h"
#include "game/content/StatModifier.h"

namespace Quellor::Game {

class DamageData {
public:
    DamageType type = DamageType::Physical;
    float amount = 0.0f;
    bool isCrit = false;

    DamageData() = default;
    DamageData(DamageType type, const CharacterStats& stats);
    // Per-star ability modifiers of the chosen damage stat act on the amount after the crit.
    DamageData(DamageType type, const CharacterStats& stats, const std::vector<StatModifier>& statModifiers);
    DamageData(DamageType type, const CharacterStats& stats,
               const std::vector<std::shared_ptr<StatModifier>>& statModifiers);
    DamageData(const DamageData&) = default;
    DamageData& operator=(const DamageData&) = default;

    // The crit is drawn from the gameplay stream, so a seeded fight repeats exactly.
    void Init(DamageType type, const CharacterStats& stats);
    // Same, drawing the crit from the given stream.
    void Init(DamageType type, const CharacterStats& stats, Engine::RandomStream& random);

    // "Type:Magical, Amount:45, Crit:True"
    std::string ToString() const;

private:
    void ApplyModifier(const StatModifier& modifier);
};

} // namespace Quellor::Game
