#pragma once
// The code-built templates of the league board: its window and its pooled player row, and the
// league list window with its pooled league row.
namespace Quellor::Game {

struct LeaguePrefabs {
    static constexpr const char* LeaderboardWindowTemplate = "LeaderboardWindow";
    static constexpr const char* LeaguePlayerRowTemplate = "LeaguePlayerUIItem";
    static constexpr const char* LeaguesInfoWindowTemplate = "LeaguesInfoWindow";
    static constexpr const char* LeagueRowTemplate = "LeagueUIItem";

    static void RegisterAll();
};

} // namespace Quellor::Game
