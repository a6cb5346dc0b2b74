// Loads every config asset of the game and checks what the loaders cannot see alone: the
// cross-references between assets and the promises the content makes to the code.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BaseScripts/Runtime/LevelService/LevelConfigRegistry.h"
#include "BaseScripts/Runtime/LevelService/LevelServiceSettings.h"
#include "engine/json/Json.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "game/content/CharacterIds.h"
#include "game/content/ConfigDatabase.h"
#include "game/content/StatIds.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace Quellor::Game;

class ContentTests : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Engine::Paths::SetAssetsPath((TestSupport::SourceDir() / "assets").string());
        database = new ConfigDatabase();
        database->Load();
    }
    static void TearDownTestSuite() {
        delete database;
        database = nullptr;
    }
    static ConfigDatabase* database;
};

ConfigDatabase* ContentTests::database = nullptr;

TEST_F(ContentTests, EveryAssetLoads) {
    for (const std::string& error : database->Errors()) ADD_FAILURE() << error;
    EXPECT_TRUE(database->IsValid());
}

TEST_F(ContentTests, TheRosterHoldsEveryNamedHeroAndTheHordesEnoughMonsters) {
    std::vector<std::string> heroes = CharacterIds::CharacterIdOptions();
    heroes.insert(heroes.end(), {"forest_druid", "thunder_monk", "beast_tamer"});
    for (const std::string& id : heroes) EXPECT_NE(database->GetCharacterDatas().FindById(id), nullptr) << id;
    EXPECT_GE(database->GetMonsterDatas().size(), 6u);
    for (const CharacterData* monster : database->GetMonsterDatas())
        EXPECT_EQ(database->GetCharacterDatas().FindById(monster->id), nullptr) << monster->id << " is not collectable";
    for (const CharacterData* hero : database->GetCharacterDatas().Characters) {
        EXPECT_GT(hero->gold, 0) << hero->id;
        EXPECT_FALSE(hero->activeAbility.empty()) << hero->id;
    }
    for (int role = 0; role < 6; ++role)
        EXPECT_NE(database->GetCharacterDatas().GetRoleIcon(static_cast<CharacterRole>(role)), nullptr) << role;

    // No definition file lies outside the list of all characters.
    const std::string folder = Engine::Paths::Combine(Engine::Paths::AssetsPath(), "characters");
    for (const std::string& path : Engine::Files::ListFiles(folder)) {
        const std::string name = path.substr(path.find_last_of('/') + 1);
        if (name.find("Datas") != std::string::npos) continue;
        const std::string id = name.substr(0, name.size() - 5);
        EXPECT_NE(database->FindCharacter(id), nullptr) << name << " is not listed";
    }
}

TEST_F(ContentTests, EveryCharacterHasAFullScaledTableForEachCollectionLevel) {
    const std::size_t maxLevel = database->GetCharacterSystemConfig().cardsRequiredForLevel.size();
    ASSERT_GT(maxLevel, 0u);
    const std::vector<std::string> statIds = StatIds::GetStatIds();
    for (const CharacterData* data : database->GetWholeCharacterDatas().Characters) {
        EXPECT_GE(data->statsPerLevel.size(), maxLevel) << data->id;
        for (std::size_t level = 0; level < data->statsPerLevel.size(); ++level)
            for (const std::string& id : statIds)
                EXPECT_NE(data->statsPerLevel[level].GetStatById(id), nullptr)
                    << data->id << " level " << level + 1 << " " << id;
        // The table is level 1 scaled once, exactly as the authoring tool builds it.
        CharacterData rebuilt = *data;
        rebuilt.ScaleStatsWithLevel();
        ASSERT_EQ(rebuilt.statsPerLevel.size(), data->statsPerLevel.size()) << data->id;
        for (std::size_t level = 0; level < data->statsPerLevel.size(); ++level)
            for (std::size_t i = 0; i < data->statsPerLevel[level].stats.size(); ++i)
                EXPECT_EQ(data->statsPerLevel[level].stats[i].InitialValue,
                          rebuilt.statsPerLevel[level].stats[i].InitialValue)
                    << data->id << " level " << level + 1 << " " << data->statsPerLevel[level].stats[i].Id;
    }
}

TEST_F(ContentTests, ItemsCoverEveryRoleAndTheStartingPoolFillsEveryItemShop) {
    const ItemDatas& items = database->GetItemDatas();
    EXPECT_GE(items.Items.size(), 16u);
    std::set<CharacterRole> roles;
    for (const auto& item : items.Items) roles.insert(item->bestRole);
    EXPECT_EQ(roles.size(), 6u);
    std::set<std::string> starting;
    for (const ItemData* item : items.StartingItems) starting.insert(item->id);
    EXPECT_EQ(starting.size(), items.StartingItems.size()) << "a starting item is listed twice";
    for (const auto& unlock : items.UnlockLevels) {
        EXPECT_GE(unlock.UnlockLevel, 2) << unlock.Item->id;
        EXPECT_EQ(starting.count(unlock.Item->id), 0u) << unlock.Item->id << " is already a starting item";
    }
    for (const auto& level : database->GetCampaignLevels())
        for (const RoundData& round : level->LevelData.RoundDatas)
            for (const ShopData& shop : round.shopDatas)
                if (shop.shopType == ShopType::ItemShop) {
                    EXPECT_LE(static_cast<std::size_t>(shop.itemCount), starting.size()) << level->LevelData.Id;
                }
}

TEST_F(ContentTests, EveryLevelIsPlayableFromItsData) {
    const auto& levels = database->GetCampaignLevels();
    ASSERT_GE(levels.size(), 10u);
    for (const auto& config : levels) {
        const CampaignLevelData& level = config->LevelData;
        EXPECT_GE(level.RoundGolds.size(), level.RoundDatas.size()) << level.Id << ": every round has its round gold";
        EXPECT_LE(level.MaxWinCount, static_cast<int>(level.RoundDatas.size())) << level.Id;
        for (const RoundData& round : level.RoundDatas)
            if (round.isMonsterRound && round.enemyData.empty()) {
                EXPECT_FALSE(round.monsterRoundGroups->monsterGroups.empty()) << level.Id;
            }
    }
    // The first two levels teach the basics: a scripted hero purchase first, then an item shop.
    ASSERT_FALSE(levels[0]->LevelData.RoundDatas[0].shopDatas.empty());
    EXPECT_EQ(levels[0]->LevelData.RoundDatas[0].shopDatas[0].shopType, ShopType::CharacterShop);
    EXPECT_FALSE(levels[0]->LevelData.RoundDatas[0].enemyData.empty());
    ASSERT_FALSE(levels[1]->LevelData.RoundDatas[0].shopDatas.empty());
    EXPECT_EQ(levels[1]->LevelData.RoundDatas[0].shopDatas[0].shopType, ShopType::ItemShop);
}

TEST_F(ContentTests, TheLevelSettingsNameOnlyCampaignLevels) {
    Engine::Application app; // the level registry is the application's, so it goes with the test
    database->RegisterCampaignLevels();
    EXPECT_EQ(Tovane::BaseServices::LevelServices::LevelConfigRegistry::Find("level_03"),
              database->FindCampaignLevel("level_03"));
    const auto json =
        Engine::ParseJson(Engine::Files::ReadAllBytes(
                              Engine::Paths::Combine(Engine::Paths::AssetsPath(), "settings/LevelServiceSettings.json"))
                              .data);
    ASSERT_TRUE(json.has_value());
    Tovane::BaseServices::LevelServices::LevelServiceSettings settings;
    std::string error;
    EXPECT_TRUE(Tovane::BaseServices::LevelServices::LoadLevelServiceSettings(
        *json, "settings/LevelServiceSettings.json", settings, error,
        [&](const std::string& id) -> std::shared_ptr<Tovane::BaseServices::LevelServices::LevelConfig> {
            return database->FindCampaignLevel(id);
        }))
        << error;
}

TEST_F(ContentTests, FeaturesCoverEveryKindAndOpenAfterTheFirstLevel) {
    std::set<FeatureConfig::FeatureType> kinds;
    for (const FeatureConfig* config : database->GetFeatureConfigs()) {
        kinds.insert(config->featureType);
        EXPECT_GE(config->requiredLevel, 1) << config->featureId;
    }
    EXPECT_EQ(kinds.size(), 5u);
    EXPECT_FALSE(database->GetCharacterSystemConfig().startingCharacters.empty());
}

} // namespace
