#pragma once
// One league: the cup range it covers (minCup included, maxCup not) and its arena.
#include <string>

#include "game/online/ArenaData.h"

namespace Quellor::Game {

struct LeaderboardLeagueConfig {
    std::string name;
    int minCup = 0;
    int maxCup = 0;
    ArenaData arenaData;
};

} // namespace Quellor::Game
