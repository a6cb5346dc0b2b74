#pragma once
// The players' cloud profiles: one document per user in "users". No operation fails to its
// caller as an exception; failures are logged and reported in the result.
#include <string>
#include <vector>

#include "engine/tasks/Task.h"
#include "game/online/PlayerData.h"

namespace Quellor::Game {

// A profile read: found, no such document, or a failed read (which must never be taken for a
// new player, or the stored profile would be replaced by a default one).
struct PlayerDataRead {
    enum class Outcome { Found, NotFound, Failed };
    Outcome outcome = Outcome::NotFound;
    PlayerData playerData; // meaningful when Found
};

// A league query: a failure is told apart from a league that holds nobody.
struct LeagueQueryResult {
    bool failed = false;
    std::vector<PlayerData> players; // cups descending, records without cups last
};

class IDatabaseProvider {
public:
    virtual ~IDatabaseProvider() = default;
    // Writes all four fields with merge under the key; true once written. Callers need not await it.
    virtual Engine::Task<bool> SavePlayerData(std::string key, PlayerData playerData) = 0;
    virtual Engine::Task<PlayerDataRead> GetPlayerData(std::string key) = 0;
    // Players with minCup <= cups <= maxCup, at most playerCount, most cups first.
    virtual Engine::Task<LeagueQueryResult> GetPlayersInSameLeague(int minCup, int maxCup, int playerCount) = 0;
};

} // namespace Quellor::Game
