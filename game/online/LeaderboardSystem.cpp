#include "game/online/LeaderboardSystem.h"

namespace Quellor::Game {

const LeaderboardLeagueConfig* LeaderboardSystem::GetCurrentLeague() const {
    if (leagues.empty()) return nullptr;
    const int cups = PlayerCups();
    for (const LeaderboardLeagueConfig& league : leagues)
        if (league.minCup <= cups && cups < league.maxCup) return &league;
    return &leagues.front();
}

bool LeaderboardSystem::OnExpeditionCompleted(bool, int, int) {
    // Only a signed-in player's loaded profile keeps cups, and no sign-in exists on this device
    // yet: the run counts for no league.
    CollectedCup = 0;
    return false;
}

int LeaderboardSystem::PlayerCups() const { return 0; }

} // namespace Quellor::Game
