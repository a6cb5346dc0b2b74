// The first campaign level played whole by the scripted player under a fixed seed, by a player
// who has the potion feature: herbs come up at the level's own herb rounds, the one picked when
// ripe is paid as an ingredient after the level's rewards, and the level is still won.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "game/battle/CombatManager.h"
#include "game/content/CampaignLevelData.h"
#include "game/content/FeatureConfig.h"
#include "game/content/IngredientData.h"
#include "game/expedition/ExpeditionManager.h"
#include "game/expedition/ExpeditionSaveSystem.h"
#include "game/expedition/GameIngredientController.h"
#include "game/expedition/Ingredient.h"
#include "game/progression/FeatureSystem.h"
#include "game/progression/PotionSystem.h"
#include "game/progression/RewardSystem.h"
#include "tests/support/EngineFixture.h"
#include "tools/player/ScriptedPlayer.h"

namespace {

using namespace Quellor::Game;

class HerbRunTests : public TestSupport::EngineFixture {};

TEST_F(HerbRunTests, TheFirstLevelGrowsHerbsAtItsOwnRoundsAndPaysTheRipeOnePicked) {
    // A first session gives the player the potion feature and its first potion, then leaves.
    auto player = std::make_unique<TestSupport::ScriptedPlayer>(App());
    ASSERT_TRUE(player->Open()) << player->Stall();
    FeatureSystem* features = FeatureSystem::Instance();
    for (const FeatureConfig* config : features->FeatureConfigs())
        if (config->featureType == FeatureConfig::FeatureType::Potion) features->UnlockFeature(config);
    PotionSystem::Instance()->UnlockPotion("healing_potion");
    ExpeditionSaveSystem::Instance()->ResetExpeditionData();
    StepSeconds(1.0);
    player.reset();
    RestartApplication();

    player = std::make_unique<TestSupport::ScriptedPlayer>(App());
    ASSERT_TRUE(player->Open()) << player->Stall();
    ExpeditionManager& run = player->Run();
    const std::vector<int> herbRounds = run.GetCurrentLevelData()->IngredientSpawnRounds;
    ASSERT_FALSE(herbRounds.empty()) << "the level grows herbs";
    ASSERT_EQ(herbRounds.front(), 0);
    auto* herbs = Engine::FindObjectOfType<GameIngredientController>();
    ASSERT_NE(herbs, nullptr);

    // Each round: the herbs that came up, then every ripe one picked as the board's tap does.
    std::vector<int> grewAt;
    int picked = 0;
    std::size_t seen = 0;
    while (!player->IsOver()) {
        if (herbs->SpawnedIngredients().size() + static_cast<std::size_t>(picked) > seen) grewAt.push_back(run.round);
        seen = herbs->SpawnedIngredients().size() + static_cast<std::size_t>(picked);
        std::vector<Ingredient*> ripe;
        for (const auto& herb : herbs->SpawnedIngredients())
            if (herb && herb->IsReady()) ripe.push_back(herb.Get());
        for (Ingredient* herb : ripe) {
            herbs->OnIngredientCollected(*herb);
            ++picked;
        }
        player->Shop();
        if (!player->FightAndContinue()) break;
    }
    ASSERT_TRUE(player->Stall().empty()) << player->Stall();

    ASSERT_TRUE(run.IsGameCompleted());
    EXPECT_EQ(CombatManager::Instance()->WinCount(), run.MaxWinCount()) << "the level is still won";
    const std::vector<int> expected(herbRounds.begin(), std::upper_bound(herbRounds.begin(), herbRounds.end(), run.round));
    EXPECT_EQ(grewAt, expected) << "one herb at each herb round played";
    ASSERT_EQ(picked, 1) << "the round-0 herb ripens two rounds later";
    ASSERT_FALSE(run.Rewards.empty());
    EXPECT_EQ(run.Rewards.back(), RewardData("ingredient", std::string("red_herb"), 1)) << "after the level's rewards";
    EXPECT_EQ(*PotionSystem::Instance()->GetEntity().ingredients.Find("red_herb"), 1);
}

} // namespace
