/*
 * Builds the league list from a strict read of the asset, checking each league against the one
 * parsed before it. LoadAsset hands back that list when the read succeeds; otherwise it logs the
 * error and returns a built-in single league, so a refused asset still leaves a usable list.
 */
#include "game/online/LeaderboardData.h"

#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/platform/AssetFiles.h"

namespace Quellor::Game {

namespace {

constexpr const char* FallbackArenaTemplate = "ArenaMeadow";

void LoadArena(Engine::AssetReader& reader, ArenaData& out) {
    reader.Required("ArenaId", out.ArenaId);
    if (out.ArenaId.empty()) reader.Fail("ArenaId", "must not be empty");
    std::string prefab;
    reader.Required("ArenaPrefab", prefab);
    if (!Engine::Prefabs::Has(prefab)) reader.Fail("ArenaPrefab", "no template is named '" + prefab + "'");
    out.ArenaPrefab = Engine::Prefabs::Find(prefab);
    reader.Required("arenaIcon", out.arenaIcon);
}

} // namespace

void LeaderboardData::Load(Engine::AssetReader& reader, LeaderboardData& out) {
    // Cleared first, since the order check below looks at the last league in the list and must not
    // meet one from an earlier load.
    out = {};
    reader.Objects("leagueConfigs", Engine::ListRule::NonEmpty, [&](Engine::AssetReader& entry, std::size_t index) {
        LeaderboardLeagueConfig league;
        entry.Required("leagueName", league.leagueName);
        if (league.leagueName.empty()) entry.Fail("leagueName", "must not be empty");
        entry.Required("leagueIcon", league.leagueIcon);
        entry.Required("minCup", league.minCup);
        entry.Required("maxCup", league.maxCup);
        if (league.maxCup <= league.minCup) entry.Fail("maxCup", "must be above minCup");
        // Touching ranges pass: after 0 to 100, a minCup of 100 is accepted and 90 is refused. A
        // gap, such as a start at 120, is accepted too, and cups inside it fall to entry 0.
        if (!out.leagueConfigs.empty() && league.minCup < out.leagueConfigs.back().maxCup)
            reader.FailAt("leagueConfigs", index, "starts below the previous league's maxCup");
        entry.Object("arenaData", [&](Engine::AssetReader& arena) { LoadArena(arena, league.arenaData); });
        out.leagueConfigs.push_back(std::move(league));
    });
}

LeaderboardData LeaderboardData::LoadAsset() {
    LeaderboardData loaded;
    std::string error;
    if (Engine::AssetFiles::ReadStrict(AssetPath, [&](Engine::AssetReader& reader) { Load(reader, loaded); }, error))
        return loaded;
    Engine::Log::Error("Config asset refused: " + error + "; one league for every cup count instead");
    // Leagues parsed before the refusal stay in the local list and are dropped with it.
    return Fallback();
}

LeaderboardData LeaderboardData::Fallback() {
    LeaderboardLeagueConfig league;
    league.leagueName = "Meadow League";
    league.leagueIcon = "feature_leagues";
    league.minCup = 0;
    // maxCup is excluded when a league is chosen, yet the largest int still lands here because
    // entry 0 also catches unmatched counts.
    league.maxCup = std::numeric_limits<int>::max();
    league.arenaData.ArenaId = "meadow";
    if (Engine::Prefabs::Has(FallbackArenaTemplate)) league.arenaData.ArenaPrefab = Engine::Prefabs::Find(FallbackArenaTemplate);
    league.arenaData.arenaIcon = "arena_meadow";
    LeaderboardData data;
    data.leagueConfigs.push_back(std::move(league));
    return data;
}

} // namespace Quellor::Game
