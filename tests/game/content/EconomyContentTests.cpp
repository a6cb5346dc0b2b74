/*
 * Checks the shipped reward, chest, expedition and potion configs against each other, then breaks
 * single files to see the damage reported and contained. The first two tests load the unedited
 * copy and follow references between configs. The later ones edit a JSON file in the copy, load
 * again and look at the errors and at what the database still holds. Load may be called repeatedly
 * on the same database, and its result reflects the files as they are at that moment.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/json/Json.h"
#include "engine/platform/Paths.h"
#include "game/content/ConfigDatabase.h"
#include "tests/game/ContentCopyFixture.h"

namespace {

using namespace Quellor::Game;

// The game's reward, chest and potion configs, read from a copy of the assets so one test can
// break one file.
class EconomyContentTests : public TestSupport::ContentCopyFixture {};

TEST_F(EconomyContentTests, EveryRewardIdHasItsConfigurationAndContainsLookupsFindTheIntendedOne) {
    // The first error is fetched only when the load failed, so front() is not reached on an empty
    // list.
    ASSERT_TRUE(database.Load()) << database.Errors().front();
    const RewardConfigs& configs = database.GetRewardConfigs();
    // A lookup takes the first id containing the key, so the order of the list is part of the data.
    const std::vector<std::pair<std::string, std::string>> lookups = {
        {"gold", "gold"}, {"gem", "gem"}, {"exp", "exp"}, {"character", "character"}, {"ingredient", "ingredient"},
        {"chest", "small_chest"}, {"small_chest", "small_chest"}, {"medium", "medium_chest"}, {"rare", "rare_chest"},
    };
    for (const auto& [key, id] : lookups) {
        const RewardConfig* config = configs.FindContaining(key);
        ASSERT_NE(config, nullptr) << key;
        EXPECT_EQ(config->Id, id) << key;
        EXPECT_FALSE(config->Title.empty()) << id;
        EXPECT_FALSE(config->Icon.empty()) << id;
    }
    for (const char* chest : {"small_chest", "medium_chest", "rare_chest"})
        EXPECT_GT(configs.FindContaining(chest)->UnlockTime, 0.0f) << chest;

    const ExpeditionRewardDatas& expedition = database.GetExpeditionRewardDatas();
    // Both lists need one entry per campaign level, so adding a level means extending them as
    // well.
    EXPECT_EQ(expedition.expeditionRewardsList.size(), database.GetCampaignLevels().size());
    EXPECT_EQ(expedition.expeditionExperienceList.size(), database.GetCampaignLevels().size());
    ASSERT_FALSE(expedition.expeditionChestRewards.empty());
    for (const ExpeditionChestReward& chest : expedition.expeditionChestRewards) {
        EXPECT_NE(configs.FindContaining(chest.chestId), nullptr) << chest.chestId;
        EXPECT_FALSE(chest.rewards.empty()) << "a scripted chest has fixed contents";
    }
    // Exactly one budget per chest type: zero would leave a chest without contents to roll, and
    // two would make the choice ambiguous.
    for (const ChestType type : {ChestType::Small, ChestType::Medium, ChestType::Rare}) {
        const auto& ranges = database.GetChestManagerConfig().chestRewardRanges;
        EXPECT_EQ(std::count_if(ranges.begin(), ranges.end(), [&](const ChestRewardConfig& r) { return r.chestType == type; }), 1);
    }
}

TEST_F(EconomyContentTests, TheRecipeBookHasHerbsAndPotionsUnlockedAcrossLevelsEachWithAFightEffect) {
    ASSERT_TRUE(database.Load()) << database.Errors().front();
    const RecipeData& book = database.GetRecipeData();
    EXPECT_GE(book.Ingredients.size(), 5u);
    EXPECT_GE(book.Potions.size(), 5u);
    for (const auto& ingredient : book.Ingredients) EXPECT_FALSE(ingredient->IngredientTemplate.empty());
    // A set drops duplicates and sorts, so its size counts distinct unlock levels, and its first
    // element, used at the end, is the lowest one.
    std::set<int> levels;
    for (const auto& unlock : book.PotionUnlockLevels) levels.insert(unlock.UnlockLevel);
    EXPECT_GE(levels.size(), 3u);
    EXPECT_EQ(book.PotionUnlockLevels.size(), book.Potions.size()) << "every potion can be unlocked";
    for (const auto& potion : book.Potions) {
        EXPECT_FALSE(potion->StatModifiers.empty()) << potion->PotionId;
        EXPECT_GT(potion->EffectRadius, 0.0f) << potion->PotionId;
        EXPECT_GT(potion->EffectDuration, 0.0f) << potion->PotionId;
        // A recipe line must point to the very record the book returns for that id; an equal copy
        // would not pass.
        for (const RecipeIngredient& line : potion->Ingredients)
            EXPECT_EQ(book.FindIngredient(line.Ingredient->IngredientId), line.Ingredient) << "the book's own record";
    }
    // The potion feature opens no later than the first potion, so herbs always have a kind to grow.
    int potionFeatureLevel = 0;
    for (const FeatureConfig* feature : database.GetFeatureConfigs())
        if (feature->featureType == FeatureConfig::FeatureType::Potion) potionFeatureLevel = feature->requiredLevel;
    EXPECT_LE(*levels.begin(), potionFeatureLevel);
}

TEST_F(EconomyContentTests, AWrongReferenceIsRefusedWithItsFileAndPath) {
    // Each case pairs a file with an edit and a part of the expected error. The edits address
    // entries by position, so reordering the shipped lists can change what a case breaks.
    struct Case {
        const char* file;
        std::function<void(Engine::Json&)> change;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"progression/RecipeData.json", [](Engine::Json& j) { j["Potions"][1]["Ingredients"][0]["Ingredient"] = "moss"; },
         "progression/RecipeData.json: Potions[1].Ingredients[0].Ingredient: unknown ingredient id 'moss'"},
        {"progression/ExpeditionRewardDatas.json",
         [](Engine::Json& j) { j["expeditionRewardsList"][2]["expeditionRewards"][0] = {{"RewardId", "ingredient"}, {"InstanceId", "moss"}, {"Count", 1}}; },
         "which is not an ingredient of the recipe book"},
        {"progression/ExpeditionRewardDatas.json", [](Engine::Json& j) { j["expeditionChestRewards"][0]["chestId"] = "box"; },
         "expeditionChestRewards[0].chestId: 'box' names no chest configuration"},
        {"progression/ChestManager.json", [](Engine::Json& j) { j["chestRewardRanges"].erase(2); },
         "chestRewardRanges: has no budget for chest type 2"},
    };
    for (const Case& c : cases) {
        // The file is restored before the edit and again after the check. Two cases edit the
        // expedition file in turn, and without this the second would load with the first one's
        // damage still in place.
        std::filesystem::copy(TestSupport::SourceDir() / "assets" / c.file, assets.Path() / "assets" / c.file,
                              std::filesystem::copy_options::overwrite_existing);
        Edit(c.file, c.change);
        EXPECT_FALSE(database.Load()) << c.error;
        EXPECT_TRUE(HasError(c.error)) << c.error;
        std::filesystem::copy(TestSupport::SourceDir() / "assets" / c.file, assets.Path() / "assets" / c.file,
                              std::filesystem::copy_options::overwrite_existing);
    }
    // With the files restored, the same database must load again, so errors from earlier failed
    // loads may not stick.
    EXPECT_TRUE(database.Load());
}

TEST_F(EconomyContentTests, ARefusedRecipeBookTakesTheIngredientRewardsWithIt) {
    // Breaks one ingredient and also makes sure an expedition reward refers to the book, so the
    // fault in the first file has to reach the second.
    Edit("progression/RecipeData.json", [](Engine::Json& j) { j["Ingredients"][0]["IngredientId"] = ""; });
    Edit("progression/ExpeditionRewardDatas.json", [](Engine::Json& j) {
        j["expeditionRewardsList"][0]["expeditionRewards"].push_back({{"RewardId", "ingredient"}, {"InstanceId", "red_herb"}, {"Count", 1}});
    });
    EXPECT_FALSE(database.Load());
    // Potions are empty although only an ingredient was broken: the book is dropped as a whole.
    // The expedition lists that depend on it go too, while the reward configs, which do not, stay
    // loaded.
    EXPECT_TRUE(database.GetRecipeData().Potions.empty());
    EXPECT_TRUE(database.GetExpeditionRewardDatas().expeditionRewardsList.empty()) << "never half-read";
    EXPECT_FALSE(database.GetRewardConfigs().rewardConfigs.empty());
}

} // namespace
