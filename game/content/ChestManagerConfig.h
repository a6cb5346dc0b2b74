#pragma once
// The chest slots' count and one reward budget per chest type.
#include <vector>

#include "game/content/ChestRewardConfig.h"

namespace Engine {
class AssetReader;
}

namespace Quellor::Game {

class ChestManagerConfig {
public:
    int maxChestCount = 3;
    std::vector<ChestRewardConfig> chestRewardRanges;

    // Every chest type needs exactly one budget of at least 1.
    static void Load(Engine::AssetReader& reader, ChestManagerConfig& out);
};

} // namespace Quellor::Game
