#pragma once
// The code-built templates of the league board: its window and its pooled player row.
namespace Quellor::Game {

struct LeaguePrefabs {
    static constexpr const char* LeaderboardWindowTemplate = "LeaderboardWindow";
    static constexpr const char* LeaguePlayerRowTemplate = "LeaguePlayerUIItem";

    static void RegisterAll();
};

} // namespace Quellor::Game
