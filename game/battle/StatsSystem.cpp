#include "game/battle/StatsSystem.h"

namespace Quellor::Game {

Engine::Handle<StatsSystem> StatsSystem::instance;

StatsSystem* StatsSystem::Instance() {
    return instance.Get();
}

void StatsSystem::Awake() {
    instance = this;
}

const StatData* StatsSystem::GetStatData(std::string_view statId) const {
    if (statsData == nullptr) return nullptr;
    for (const StatData& data : statsData->statDatas)
        if (data.id == statId) return &data;
    return nullptr;
}

} // namespace Quellor::Game
