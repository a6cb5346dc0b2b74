#include "game/expedition/PowerUpRaritySerializer.h"

namespace Quellor::Game {

std::string PowerUpRaritySerializer::SerializeRarity(PowerUpData::Rarity rarity) {
    switch (static_cast<int>(rarity)) {
    case 1:
        return "Uncommon";
    case 2:
        return "Rare";
    case 3:
        return "Epic";
    case 4:
        return "Legendary";
    default:
        return "Common";
    }
}

} // namespace Quellor::Game
