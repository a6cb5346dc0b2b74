// The shipped leagues: one after another from no cups up, each in an arena the battle scene
// builds, with icons the sprite asset draws.
#include <gtest/gtest.h>

#include "engine/render/SpriteRegistry.h"
#include "game/online/LeaderboardData.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/EngineFixture.h"

namespace {

using Quellor::Game::LeaderboardData;

class LeagueContentTests : public TestSupport::EngineFixture {};

TEST_F(LeagueContentTests, TheShippedLeaguesFollowOnAndEveryArenaAndIconExists) {
    Quellor::Game::GameScenes::RegisterAll();
    logs->Clear();
    const LeaderboardData data = LeaderboardData::LoadAsset();
    EXPECT_EQ(logs->Count("Config asset refused"), 0);
    ASSERT_GE(data.leagueConfigs.size(), 3u);
    Engine::SpriteRegistry sprites;
    ASSERT_TRUE(sprites.LoadFromAssets().ok);
    int next = 0;
    for (const auto& league : data.leagueConfigs) {
        SCOPED_TRACE(league.leagueName);
        EXPECT_EQ(league.minCup, next) << "no gap below the league";
        next = league.maxCup;
        EXPECT_TRUE(league.arenaData.ArenaPrefab);
        EXPECT_NE(sprites.Find(league.leagueIcon), nullptr);
        EXPECT_NE(sprites.Find(league.arenaData.arenaIcon), nullptr);
    }
}

} // namespace
