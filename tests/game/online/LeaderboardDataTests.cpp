// The leagues asset: read strictly, and refused whole (with a one-league stand-in) when a league's
// cup range or arena is unusable.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>

#include "engine/core/Core.h"
#include "engine/json/AssetReader.h"
#include "game/online/LeaderboardData.h"

namespace {

using Quellor::Game::LeaderboardData;

std::string League(const std::string& name, int minCup, int maxCup, const std::string& prefab = "LeagueTestArena") {
    return R"({"leagueName":")" + name + R"(","leagueIcon":"league_icon","minCup":)" + std::to_string(minCup) + R"(,"maxCup":)" +
           std::to_string(maxCup) + R"(,"arenaData":{"ArenaId":"a","ArenaPrefab":")" + prefab + R"(","arenaIcon":"arena_icon"}})";
}

LeaderboardData Read(const std::string& text) {
    const Engine::Json json = Engine::AssetReader::Parse(text, "Leagues.json");
    Engine::AssetReader reader(json, "Leagues.json");
    LeaderboardData out;
    LeaderboardData::Load(reader, out);
    reader.Finish();
    return out;
}

class LeaderboardDataTests : public ::testing::Test {
protected:
    void SetUp() override {
        if (!Engine::Prefabs::Has("LeagueTestArena"))
            Engine::Prefabs::Register("LeagueTestArena", [](Engine::Transform* parent) -> Engine::GameObject& {
                return Engine::GameObject::Create("LeagueTestArena", parent);
            });
    }
};

TEST_F(LeaderboardDataTests, LeaguesAreReadInOrderWithTheirArenas) {
    const LeaderboardData data = Read(R"({"leagueConfigs":[)" + League("Low", 0, 10) + "," + League("High", 10, 99) + "]}");
    ASSERT_EQ(data.leagueConfigs.size(), 2u);
    EXPECT_EQ(data.leagueConfigs[0].leagueName, "Low");
    EXPECT_EQ(data.leagueConfigs[1].minCup, 10);
    EXPECT_EQ(data.leagueConfigs[1].maxCup, 99);
    EXPECT_EQ(data.leagueConfigs[1].leagueIcon, "league_icon");
    EXPECT_EQ(data.leagueConfigs[1].arenaData.arenaIcon, "arena_icon");
    EXPECT_TRUE(data.leagueConfigs[1].arenaData.ArenaPrefab);
}

TEST_F(LeaderboardDataTests, UnusableLeaguesAreRefused) {
    const std::pair<const char*, std::string> refused[] = {
        {"no leagues", R"({"leagueConfigs":[]})"},
        {"an empty cup range", R"({"leagueConfigs":[)" + League("A", 5, 5) + "]}"},
        {"ranges overlapping", R"({"leagueConfigs":[)" + League("A", 0, 10) + "," + League("B", 5, 20) + "]}"},
        {"an arena nobody built", R"({"leagueConfigs":[)" + League("A", 0, 10, "NoSuchArena") + "]}"},
        {"an empty name", R"({"leagueConfigs":[)" + League("", 0, 10) + "]}"},
    };
    for (const auto& [name, text] : refused) {
        SCOPED_TRACE(name);
        EXPECT_THROW(Read(text), Engine::AssetError);
    }
}

TEST_F(LeaderboardDataTests, TheStandInCoversEveryCupCount) {
    const LeaderboardData data = LeaderboardData::Fallback();
    ASSERT_EQ(data.leagueConfigs.size(), 1u);
    EXPECT_EQ(data.leagueConfigs[0].minCup, 0);
    EXPECT_EQ(data.leagueConfigs[0].maxCup, std::numeric_limits<int>::max());
    EXPECT_FALSE(data.leagueConfigs[0].leagueName.empty());
}

} // namespace
