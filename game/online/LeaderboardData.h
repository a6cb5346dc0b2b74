#pragma once
// The leagues, in order; entry 0 is the fallback league for a cup count no range holds. Read from
// the leagues asset, each league naming its arena's template and icon.
#include <vector>

#include "engine/json/AssetReader.h"
#include "game/online/LeaderboardLeagueConfig.h"

namespace Quellor::Game {

struct LeaderboardData {
    static constexpr const char* AssetPath = "progression/Leagues.json";

    // Never empty once set up.
    std::vector<LeaderboardLeagueConfig> leagueConfigs;

    // Reads the leagues; refuses an empty list, an empty cup range, ranges out of order or
    // overlapping, and an arena template nobody registered.
    static void Load(Engine::AssetReader& reader, LeaderboardData& out);
    // The asset's leagues; when it is refused (logged), one league over every cup count in the
    // first arena, so the board, the league button and the battle scene still have a league.
    static LeaderboardData LoadAsset();
    static LeaderboardData Fallback();
};

} // namespace Quellor::Game
