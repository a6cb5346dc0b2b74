#include "game/online/CloudDatabaseProvider.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/cloud/CloudBackends.h"
#include "game/online/PlayerCupComparerDesc.h"
#include "game/online/PlayerDataDocument.h"

namespace Quellor::Game {

namespace {

void LogFailure(const char* method, const std::string& error) {
    Engine::Log::Info(std::string("CloudDatabaseProvider:") + method + ": " + error);
}

} // namespace

CloudDatabaseProvider::CloudDatabaseProvider() : CloudDatabaseProvider(Engine::CloudBackends::Store(), Engine::CloudBackends::SignIn()) {}

CloudDatabaseProvider::CloudDatabaseProvider(std::shared_ptr<Engine::IDocumentStore> db,
                                             std::shared_ptr<Engine::IGuestSignIn> signIn)
    : db(std::move(db)), signIn(std::move(signIn)) {}

Engine::Task<bool> CloudDatabaseProvider::SavePlayerData(std::string key, PlayerData playerData) {
    const std::shared_ptr<Engine::IDocumentStore> store = db;
    const std::optional<Engine::GuestAccount> writer = signIn->CurrentAccount();
    if (!writer) {
        LogFailure("SavePlayerData", "nobody is signed in");
        co_return false;
    }
    const Engine::StoreResult result = co_await store->MergeWrite(*writer, PlayerDataDocument::Collection, key,
                                                                  PlayerDataDocument::ToFields(playerData));
    if (!result.Ok()) LogFailure("SavePlayerData", std::string(Engine::StoreStatusName(result.status)) + ": " + result.error);
    co_return result.Ok();
}

Engine::Task<PlayerDataRead> CloudDatabaseProvider::GetPlayerData(std::string key) {
    const std::shared_ptr<Engine::IDocumentStore> store = db;
    const Engine::DocumentReadResult result = co_await store->Read(PlayerDataDocument::Collection, key);
    PlayerDataRead read;
    switch (result.status) {
    case Engine::StoreStatus::Ok:
        read.outcome = PlayerDataRead::Outcome::Found;
        read.playerData = PlayerDataDocument::ToPlayerData(result.document.fields);
        break;
    case Engine::StoreStatus::NotFound: read.outcome = PlayerDataRead::Outcome::NotFound; break;
    default:
        LogFailure("GetPlayerData", std::string(Engine::StoreStatusName(result.status)) + ": " + result.error);
        read.outcome = PlayerDataRead::Outcome::Failed;
        break;
    }
    co_return read;
}

Engine::Task<LeagueQueryResult> CloudDatabaseProvider::GetPlayersInSameLeague(int minCup, int maxCup, int playerCount) {
    const std::shared_ptr<Engine::IDocumentStore> store = db;
    const Engine::DocumentQueryResult result =
        co_await store->QueryRange(PlayerDataDocument::Collection, "player_cup", minCup, maxCup, playerCount);
    LeagueQueryResult league;
    if (result.status != Engine::StoreStatus::Ok) {
        LogFailure("GetPlayersInSameLeague", std::string(Engine::StoreStatusName(result.status)) + ": " + result.error);
        league.failed = true;
        co_return league;
    }
    league.players.reserve(result.documents.size());
    for (const Engine::StoredDocument& document : result.documents)
        league.players.push_back(PlayerDataDocument::ToPlayerData(document.fields));
    std::stable_sort(league.players.begin(), league.players.end(), PlayerCupComparerDesc());
    co_return league;
}

} // namespace Quellor::Game
