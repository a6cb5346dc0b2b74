#pragma once
// One power-up: the stat modifier it gives every hero of a side, in one variant per rarity.
#include <string>
#include <vector>

#include "engine/json/EnumUtil.h"
#include "game/content/StatModifier.h"

namespace Engine {
class AssetReader;
}

namespace Quellor::Game {

class PowerUpData {
public:
    enum class Rarity { Common = 0, Uncommon = 1, Rare = 2, Epic = 3, Legendary = 4 };

    struct RarityData {
        Rarity rarity = Rarity::Common;
        StatModifier modifier;
    };

    std::string id;
    std::vector<RarityData> rarityDatas;

    // Reads {"id", "rarityDatas": [{"rarity", "modifier": {"Id", "AddValue", "MultValue"}}]};
    // refuses an empty variant list and an unknown stat id.
    static void Load(Engine::AssetReader& reader, PowerUpData& out);
};

} // namespace Quellor::Game

template <>
struct Engine::EnumBounds<Quellor::Game::PowerUpData::Rarity> {
    static constexpr std::int64_t Min = 0;
    static constexpr std::int64_t Max = 4;
};
