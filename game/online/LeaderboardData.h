#pragma once
// The leagues, in order; entry 0 is the fallback league for a cup count no range holds.
#include <vector>

#include "game/online/LeaderboardLeagueConfig.h"

namespace Quellor::Game {

struct LeaderboardData {
    // Never empty once set up.
    std::vector<LeaderboardLeagueConfig> leagueConfigs;
};

} // namespace Quellor::Game
