#pragma once
// Every power-up on offer, the rarity chances of each round and the colour of each rarity.
#include <vector>

#include "engine/core/Math.h"
#include "game/content/PowerUpData.h"

namespace Engine {
class AssetReader;
}

namespace Quellor::Game {

class PowerUpSettings {
public:
    struct RarityChance {
        PowerUpData::Rarity rarity = PowerUpData::Rarity::Common;
        // A weight; the weights of a round need not sum to 1.
        float chance = 0.0f;
    };
    struct RoundChances {
        std::vector<RarityChance> chances;
    };
    struct RarityColor {
        PowerUpData::Rarity rarity = PowerUpData::Rarity::Common;
        Engine::Color color;
    };

    // Entry r for round r; later rounds use the last entry.
    std::vector<RoundChances> roundChances;
    std::vector<PowerUpData> powerUpDatas;
    std::vector<RarityColor> rarityColors;

    // The chances of a round, clamped to the list; empty when there is no entry at all.
    const std::vector<RarityChance>& ChancesOfRound(int round) const;
    // The colour of the first entry of that rarity, white when there is none.
    Engine::Color ColorOf(PowerUpData::Rarity rarity) const;

    // Refuses empty lists, duplicate power-up ids, negative chances, and a rarity a round can
    // draw (chance above 0) that has no power-up or no colour.
    static void Load(Engine::AssetReader& reader, PowerUpSettings& out);
};

} // namespace Quellor::Game
