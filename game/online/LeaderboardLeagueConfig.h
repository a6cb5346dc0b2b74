#pragma once
// One league: the cup range it covers and its arena. minCup is included; maxCup is excluded when
// the player's league is chosen and included in the board query.
#include <string>

#include "game/online/ArenaData.h"

namespace Quellor::Game {

struct LeaderboardLeagueConfig {
    std::string leagueName;
    // A sprite name of the sprite registry.
    std::string leagueIcon;
    int minCup = 0;
    int maxCup = 0;
    ArenaData arenaData;
};

} // namespace Quellor::Game
