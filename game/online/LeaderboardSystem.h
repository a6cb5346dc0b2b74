#pragma once
// Leagues ranked by cups: the league of the player's cups and the cups a finished run won or
// lost. The cups live in the signed-in player's profile; without one a run counts no cups and the
// player stands in the league of 0 cups.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SingletonComponent.h"
#include "game/online/LeaderboardLeagueConfig.h"

namespace Quellor::Game {

class LeaderboardSystem : public Engine::SingletonComponent<LeaderboardSystem> {
public:
    // In ascending cup order; the first is the league of a new player.
    std::vector<LeaderboardLeagueConfig> leagues;
    // The cups won (positive) or lost (negative) by the last finished run; 0 when it did not
    // count for the leagues. Kept until the menu has shown it.
    int CollectedCup = 0;

    // The first league with minCup <= cups < maxCup, else the first league; null with no leagues.
    const LeaderboardLeagueConfig* GetCurrentLeague() const;
    // Works out the run's cups; false (and no cups) when the run does not count for the leagues:
    // the league feature locked, no profile loaded or nobody signed in.
    bool OnExpeditionCompleted(bool isWin, int health, int winCount);

private:
    // The profile's cups, 0 without a profile.
    int PlayerCups() const;
};

} // namespace Quellor::Game
