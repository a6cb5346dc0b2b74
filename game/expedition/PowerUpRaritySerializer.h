#pragma once
// The display text of a power-up rarity, as the cards show it.
#include <string>

#include "game/content/PowerUpData.h"

namespace Quellor::Game {

class PowerUpRaritySerializer {
public:
    // "Uncommon", "Rare", "Epic" or "Legendary"; any other value, Common included, is "Common".
    static std::string SerializeRarity(PowerUpData::Rarity rarity);
};

} // namespace Quellor::Game
