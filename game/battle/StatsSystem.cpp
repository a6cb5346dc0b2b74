#include "game/battle/StatsSystem.h"

namespace Quellor::Game {

const StatData* StatsSystem::GetStatData(std::string_view statId) const {
    if (statsData == nullptr) return nullptr;
    for (const StatData& data : statsData->statDatas)
        if (data.id == statId) return &data;
    return nullptr;
}

} // namespace Quellor::Game
