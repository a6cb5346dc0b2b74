#pragma once
// The players' profiles in the cloud backends' player store: "users"/<user id> documents written
// as the signed-in guest with merge, read by id, and queried by cup range for the league board.
// Failures are logged "CloudDatabaseProvider:<method>: ..." and reported in the results.
#include <memory>

#include "engine/cloud/IDocumentStore.h"
#include "engine/cloud/IGuestSignIn.h"
#include "game/online/IDatabaseProvider.h"

namespace Quellor::Game {

class CloudDatabaseProvider : public IDatabaseProvider {
public:
    // Over the running application's backends.
    CloudDatabaseProvider();
    CloudDatabaseProvider(std::shared_ptr<Engine::IDocumentStore> db, std::shared_ptr<Engine::IGuestSignIn> signIn);

    Engine::Task<bool> SavePlayerData(std::string key, PlayerData playerData) override;
    Engine::Task<PlayerDataRead> GetPlayerData(std::string key) override;
    Engine::Task<LeagueQueryResult> GetPlayersInSameLeague(int minCup, int maxCup, int playerCount) override;

private:
    std::shared_ptr<Engine::IDocumentStore> db;
    std::shared_ptr<Engine::IGuestSignIn> signIn;
};

} // namespace Quellor::Game
