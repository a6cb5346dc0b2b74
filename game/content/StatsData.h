#pragma once
// The display entries of the stat ids, one per id, authored in assets/stats/StatsData.json.
#include <string>
#include <vector>

#include "game/content/StatData.h"

namespace Engine {
class AssetReader;
}

namespace Quellor::Game {

struct StatsData {
    std::vector<StatData> statDatas;

    // Every one of the 13 stat ids must have exactly one entry; unknown ids are refused.
    static void Load(Engine::AssetReader& reader, StatsData& out);
};

} // namespace Quellor::Game
