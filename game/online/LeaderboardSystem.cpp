/*
 * Turns finished runs into cup changes and serves a cached league board. A run's cups go through
 * PlayerDataService, which holds the profile; the board lives in the save entity fetched in Start
 * and is reused until its age passes the interval. GetLeaguePlayers then queries the database for
 * the league's range, lays the local profile over the player's own row and saves the result.
 */
#include "game/online/LeaderboardSystem.h"

#include <algorithm>
#include <exception>
#include <string>

#include "BaseScripts/Runtime/SaveService/ISaveService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/core/Log.h"
#include "engine/core/ProviderSlot.h"
#include "engine/json/DateTime.h"
#include "engine/tasks/Cancellation.h"
#include "game/online/AuthService.h"
#include "game/online/DatabaseService.h"
#include "game/online/IExpeditionGoal.h"
#include "game/online/ILeagueFeature.h"
#include "game/online/PlayerCupComparerDesc.h"
#include "game/online/PlayerDataService.h"

namespace Quellor::Game {

namespace {

using Tovane::BaseServices::TovaneServices;

// Null both without a service and without a loaded profile. Fetch it again after a co_await
// instead of keeping the pointer, as the profile may have gone meanwhile.
const PlayerData* Profile() {
    const PlayerDataService* service = PlayerDataService::Instance();
    return service != nullptr ? service->PlayerData() : nullptr;
}

// Stable, so rows with equal cups keep their order; an appended own row lands after others with
// the same count.
void SortBoard(std::vector<PlayerData>& rows) { std::stable_sort(rows.begin(), rows.end(), PlayerCupComparerDesc()); }

// The player's own row takes the profile as it is now (cups, name and icon); without one it is
// appended when asked. Re-sorts when anything changed.
void BringOwnRowUpToDate(std::vector<PlayerData>& rows, const PlayerData& profile, bool appendWhenMissing) {
    auto own = std::find_if(rows.begin(), rows.end(),
                            [&](const PlayerData& row) { return row.PlayerId == profile.PlayerId; });
    if (own != rows.end()) {
        if (*own == profile) return;
        *own = profile;
    } else {
        if (!appendWhenMissing) return;
        // The board can thus exceed the query limit by one: 50 rows from the database become 51.
        rows.push_back(profile);
    }
    SortBoard(rows);
}

} // namespace

void LeaderboardSystem::Start() {
    SingletonComponent::Start();
    if (auto* save = TovaneServices::SaveService()) {
        save->CreateTypeData<LeaderboardSystemEntity>(LeaderboardSystemEntity::Key);
        entity = save->GetTypeData<LeaderboardSystemEntity>();
    }
}

LeaderboardSystemEntity& LeaderboardSystem::GetData() {
    // Stored in the member, so without a save service the board still lasts as long as this
    // component.
    if (!entity) entity = std::make_shared<LeaderboardSystemEntity>();
    return *entity;
}

bool LeaderboardSystem::OnExpeditionCompleted(bool isWin, int health, int winCount) {
    ILeagueFeature* feature = Engine::ProviderSlot<ILeagueFeature>::Get();
    const bool unlocked = feature != nullptr && feature->IsLeagueUnlocked();
    PlayerDataService* profiles = PlayerDataService::Instance();
    if (!unlocked || profiles == nullptr || profiles->PlayerData() == nullptr ||
        !AuthService::Auth().IsAuthenticated()) {
        // Cleared so that an earlier run's amount is not shown as this one's.
        CollectedCup = 0;
        return false;
    }
    const IExpeditionGoal* goal = Engine::ProviderSlot<IExpeditionGoal>::Get();
    if (goal == nullptr) {
        // Without the run's goal the cups cannot be worked out; better none than wrong ones.
        Engine::Log::Warning("LeaderboardSystem.OnExpeditionCompleted: no running expedition; the run counts no cups");
        CollectedCup = 0;
        return false;
    }
    const int maxWinCount = goal->MaxWinCount();
    // With a goal of 10 wins, a win with health 5 gives 5 + 10 - 3 = 12 cups, and a loss after 4
    // wins gives 4 - 10 = -6. CollectedCup keeps this raw change, while the profile's total is
    // clamped at 0.
    const int cups = isWin ? health + maxWinCount - 3 : winCount - maxWinCount;
    CollectedCup = cups;
    profiles->UpdatePlayerCups(cups);
    return true;
}

const LeaderboardLeagueConfig* LeaderboardSystem::GetLeagueByCup(int cup) const {
    const auto& leagues = leaderboardData.leagueConfigs;
    if (leagues.empty()) return nullptr;
    // With ranges 0 to 100 and 100 to 200, a count of 100 matches the second; 250 matches neither
    // and falls to entry 0.
    for (const LeaderboardLeagueConfig& league : leagues)
        if (league.minCup <= cup && cup < league.maxCup) return &league;
    return &leagues.front();
}

const LeaderboardLeagueConfig* LeaderboardSystem::GetCurrentLeague() const {
    const PlayerData* profile = Profile();
    return GetLeagueByCup(profile != nullptr ? profile->PlayerCup.value_or(0) : 0);
}

Engine::Task<std::optional<std::vector<PlayerData>>> LeaderboardSystem::GetLeaguePlayers() {
    try {
        const PlayerData* profile = Profile();
        if (profile == nullptr) co_return std::nullopt;
        LeaderboardSystemEntity& data = GetData();
        const std::int64_t now = Engine::DateTime::UtcNow().ToUnixTimeSeconds();
        // At the default interval, a board exactly 600 seconds old is still served and one of 601
        // is not. An empty board counts as missing whatever its stamp.
        if (now - data.lastFetchTime <= leagueUpdateIntervalSeconds && !data.leaguePlayers.empty()) {
            BringOwnRowUpToDate(data.leaguePlayers, *profile, false);
            co_return data.leaguePlayers;
        }
        const LeaderboardLeagueConfig* league = GetLeagueByCup(profile->PlayerCup.value_or(0));
        if (league == nullptr) {
            Engine::Log::Error("LeaderboardSystem.GetLeaguePlayers: no leagues are set up");
            co_return std::nullopt;
        }
        LeagueQueryResult result =
            co_await DatabaseService::Database().GetPlayersInSameLeague(league->minCup, league->maxCup, LeaguePlayerCount);
        // This system, the profile or its service may have gone while the query ran.
        if (Instance() != this) co_return std::nullopt;
        profile = Profile();
        if (profile == nullptr) co_return std::nullopt;
        if (result.failed) {
            // Offline or failed: the last saved board, not stamped, so the next ask queries again.
            BringOwnRowUpToDate(data.leaguePlayers, *profile, true);
            co_return data.leaguePlayers;
        }
        data.leaguePlayers = std::move(result.players);
        // The queried row may lag behind the profile, since profile saves are not awaited by the
        // game; the local values win.
        BringOwnRowUpToDate(data.leaguePlayers, *profile, true);
        data.lastFetchTime = now;
        // Not awaited: the caller gets the board without waiting for the save.
        if (auto* save = TovaneServices::SaveService()) save->SetTypeDataAsync(entity).Forget();
        co_return data.leaguePlayers;
    } catch (const Engine::OperationCanceledException&) {
        // Passed on so that a cancelled wait reaches the caller as a cancellation, not as a
        // missing board.
        throw;
    } catch (const std::exception& e) {
        Engine::Log::Info(std::string("LeaderboardSystem.GetLeaguePlayers: ") + e.what());
    }
    co_return std::nullopt;
}

} // namespace Quellor::Game
