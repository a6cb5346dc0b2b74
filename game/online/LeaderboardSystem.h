#pragma once
// Leagues ranked by cups: the cups a finished run wins or loses (added to the cloud profile), the
// league of a cup count, and the league board, kept in "leaderboard_system" and queried again
// only once it is older than the interval. A failed query keeps the saved board.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SingletonComponent.h"
#include "engine/tasks/Task.h"
#include "game/online/LeaderboardData.h"
#include "game/online/LeaderboardSystemEntity.h"
#include "game/online/PlayerData.h"

namespace Quellor::Game {

class LeaderboardSystem : public Engine::SingletonComponent<LeaderboardSystem, Engine::SingletonSetIn::Start> {
public:
    // Set by the scene builder.
    Game::LeaderboardData leaderboardData;
    int LeaguePlayerCount = 50;
    int leagueUpdateIntervalSeconds = 600;
    // The cups won (positive) or lost (negative) by the last finished run that counted, not yet
    // shown; 0 when the last run did not count. Never saved.
    int CollectedCup = 0;

    const Game::LeaderboardData& LeaderboardData() const { return leaderboardData; }
    // The live entity (a stand-in without a save service).
    LeaderboardSystemEntity& GetData();

    // Works out the run's cups and adds them to the profile; false (and CollectedCup 0) when the
    // run does not count: the league feature locked, no profile, or nobody signed in.
    bool OnExpeditionCompleted(bool isWin, int health, int winCount);
    // The first league with minCup <= cup < maxCup, else entry 0; null only with no leagues.
    const LeaderboardLeagueConfig* GetLeagueByCup(int cup) const;
    // The league of the profile's cups (0 without a profile or cups).
    const LeaderboardLeagueConfig* GetCurrentLeague() const;
    // The league board, most cups first, with the player's own row; null without a profile.
    Engine::Task<std::optional<std::vector<PlayerData>>> GetLeaguePlayers();

    void Start() override;

private:
    std::shared_ptr<LeaderboardSystemEntity> entity;
};

} // namespace Quellor::Game
