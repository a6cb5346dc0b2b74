#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "engine/json/Json.h"
#include "engine/platform/Paths.h"
#include "game/battle/StatsSystem.h"
#include "game/content/ConfigDatabase.h"
#include "tests/game/ContentCopyFixture.h"

namespace {

using namespace Quellor::Game;

// A copy of the game's assets in a temporary folder, so one test can break one file.
class ConfigDatabaseTests : public TestSupport::ContentCopyFixture {};

TEST_F(ConfigDatabaseTests, TheStatEntriesServeTheStatsSystem) {
    ASSERT_TRUE(database.Load());
    StatsSystem& system = Engine::GameObject::Create("Stats").AddComponent<StatsSystem>();
    system.statsData = &database.GetStatsData();
    EXPECT_EQ(StatsSystem::Instance(), &system);
    ASSERT_NE(system.GetStatData("max_health"), nullptr);
    EXPECT_EQ(system.GetStatData("max_health")->name, "Health");
    EXPECT_EQ(system.GetStatData("mana"), nullptr);
}

TEST_F(ConfigDatabaseTests, ABrokenItemIsRefusedWithTheWholeCatalogue) {
    Edit("items/ItemDatas.json", [](Engine::Json& json) { json["Items"][3]["statModifiers"][0]["Id"] = "mana"; });
    EXPECT_FALSE(database.Load());
    EXPECT_TRUE(HasError("items/ItemDatas.json: Items[3].statModifiers[0].Id: unknown stat id 'mana'"));
    EXPECT_TRUE(database.GetItemDatas().Items.empty()) << "never half-read";
    EXPECT_FALSE(database.GetCampaignLevels().empty()) << "levels that name no item still load";
}

TEST_F(ConfigDatabaseTests, ARefusedDefinitionTakesTheAssetsThatNameItWithIt) {
    Edit("characters/goblin.json", [](Engine::Json& json) { json["statsPerLevel"] = Engine::Json::array(); });
    EXPECT_FALSE(database.Load());
    EXPECT_TRUE(HasError("characters/goblin.json: statsPerLevel: must not be empty"));
    EXPECT_TRUE(HasError("characters/WholeCharacterDatas.json: Characters["));
    EXPECT_TRUE(database.GetWholeCharacterDatas().Characters.empty());
    EXPECT_TRUE(database.GetCampaignLevels().empty());
    EXPECT_EQ(database.FindMonsterRoundGroups("goblin_camp"), nullptr);
}

TEST_F(ConfigDatabaseTests, AFileNamedForAnotherIdOrMissingIsRefused) {
    Edit("levels/level_04.json", [](Engine::Json& json) { json["LevelData"]["Id"] = "level_4"; });
    std::filesystem::remove(assets.Path() / "assets" / "progression" / "PlayerLevelData.json");
    EXPECT_FALSE(database.Load());
    EXPECT_TRUE(HasError("levels/level_04.json: LevelData.Id: is 'level_4' but the file is named for 'level_04'"));
    EXPECT_TRUE(HasError("levels/CampaignLevels.json: levels[3]: level 'level_04' was refused"));
    EXPECT_TRUE(HasError("progression/PlayerLevelData.json: file not found"));
    EXPECT_EQ(database.GetPlayerLevelData().BaseExp, 100) << "the default curve stays";
    EXPECT_TRUE(logs->Contains("Config asset refused: levels/level_04.json"));
}

} // namespace
