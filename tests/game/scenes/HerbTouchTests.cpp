// Herbs in a run, picked by tapping them on the board: they appear at the level's spawn rounds
// once the potion feature is unlocked, grow at each round start, answer a tap before they are
// ripe with a note, and a ripe one is collected and paid as an ingredient at the run's end.
#include <string>

#include "engine/ui/Text.h"
#include "game/content/FeatureConfig.h"
#include "game/content/RewardData.h"
#include "game/expedition/GameIngredientController.h"
#include "game/expedition/Ingredient.h"
#include "game/progression/FeatureSystem.h"
#include "game/progression/PotionSystem.h"
#include "tests/game/scenes/BoardTouchFixture.h"

namespace BoardTouch {
namespace {

// The comparison is on the whole string, and the label must be active together with all its
// parents, so a message left behind in a hidden label does not count as shown.
bool TextShown(const std::string& text) {
    for (const Engine::Text* label : Engine::FindObjectsOfType<Engine::Text>())
        if (label->text() == text && label->gameObject().activeInHierarchy()) return true;
    return false;
}

// A failed ASSERT leaves only this helper, not the test that called it. The closing check
// therefore reports a missing potion config here, instead of leaving it to show up later as a herb
// that never spawned.
void UnlockPotionFeature() {
    FeatureSystem* features = FeatureSystem::Instance();
    ASSERT_NE(features, nullptr);
    for (const FeatureConfig* config : features->FeatureConfigs())
        if (config->featureType == FeatureConfig::FeatureType::Potion) features->UnlockFeature(config);
    ASSERT_TRUE(features->IsUnlocked(FeatureConfig::FeatureType::Potion));
}

// These runs use the records' default rounds, whatever the level's own.
void DefaultSpawnRounds(CampaignLevelData& level) { level.IngredientSpawnRounds = {0, 3, 6, 7}; }

class HerbTouchTests : public BoardTouchFixture {
protected:
    GameIngredientController* Herbs() const { return Engine::FindObjectOfType<GameIngredientController>(); }
    // Aims 0.3 world units above the herb's origin, so the tap lands on its body and not at its
    // foot.
    Vector2 HerbPoint(const Ingredient& herb) const { return ScreenOf(herb.transform().position() + Vector3(0, 0.3f, 0)); }
};

TEST_F(HerbTouchTests, AnUnripeHerbAnswersATapAndARipeOneIsCollectedAndPaid) {
    // Both the spawn rounds and the unlocks go in through Open, because the first herb is due in
    // round 0: anything unlocked after Open returns would be too late for it.
    Open(DefaultSpawnRounds, [] {
        UnlockPotionFeature();
        PotionSystem::Instance()->UnlockPotion("healing_potion");
    });
    GameIngredientController* herbs = Herbs();
    ASSERT_NE(herbs, nullptr);
    ASSERT_EQ(herbs->SpawnedIngredients().size(), 1u) << "round 0 is a spawn round";
    Ingredient* herb = herbs->SpawnedIngredients().front().Get();
    ASSERT_NE(herb, nullptr);
    ASSERT_NE(herb->ingredientData, nullptr);
    EXPECT_EQ(herb->ingredientData->IngredientId, "red_herb") << "the healing potion's only ingredient";
    const Vector2 at = HerbPoint(*herb);
    // A tap outside the 540x960 screen would hit nothing, and the unripe half of the test would
    // then fail for a misleading reason.
    ASSERT_TRUE(at.x > 0 && at.x < 540 && at.y > 0 && at.y < 960) << "the herb is on screen";
    int collected = 0;
    subscriptions.Add(herbs->OnIngredientCollectedHandller.Subscribe([&](Ingredient&) { ++collected; }));

    Tap(at);
    EXPECT_TRUE(TextShown("This herb is not ready yet!"));
    EXPECT_EQ(herbs->SpawnedIngredients().size(), 1u);
    EXPECT_EQ(collected, 0);

    // Each call wins the fight and starts the next round, which grows the herb by one stage: it is
    // at stage one in round 0, at two after the first call and at three, ripe, after the second.
    WinAndContinue();
    EXPECT_FALSE(herb->IsReady());
    WinAndContinue();
    ASSERT_TRUE(herb->IsReady()) << "three stages: ripe two round starts after it appeared";
    Tap(HerbPoint(*herb));
    EXPECT_EQ(collected, 1);
    EXPECT_TRUE(herbs->SpawnedIngredients().empty());
    EXPECT_TRUE(TextShown("Red Herb collected!"));
    ASSERT_NE(herbs->CollectedIngredients().Find("red_herb"), nullptr);
    EXPECT_EQ(*herbs->CollectedIngredients().Find("red_herb"), 1);
    // The raw pointer may still be read after the pick because collecting only deactivates the
    // object and does not destroy it.
    EXPECT_FALSE(herb->gameObject().activeSelf()) << "back in its pool";

    // The third win ends the run, so of the spawn rounds 0, 3, 6 and 7 only round 0 was reached.
    // That is why exactly one herb is paid below.
    WinAndContinue();
    ASSERT_TRUE(run->IsGameCompleted());
    ASSERT_FALSE(run->Rewards.empty());
    EXPECT_EQ(run->Rewards.back(), RewardData("ingredient", std::string("red_herb"), 1));
    // The reward entry alone would not prove payment; this reads the player's lasting ingredient
    // store, where the count must have arrived too.
    EXPECT_EQ(*PotionSystem::Instance()->GetEntity().ingredients.Find("red_herb"), 1);
}

TEST_F(HerbTouchTests, NoUnlockedIngredientSkipsTheHerbWithAWarning) {
    // The feature is open but no potion is, so there is no ingredient to choose from in round 0.
    // The controller must survive that with an empty list and a warning in the log.
    Open(DefaultSpawnRounds, [] { UnlockPotionFeature(); });
    ASSERT_NE(Herbs(), nullptr);
    EXPECT_TRUE(Herbs()->SpawnedIngredients().empty());
    EXPECT_TRUE(logs->Contains("no ingredient is unlocked"));
}

TEST_F(HerbTouchTests, TheLockedPotionFeatureSpawnsNoHerb) {
    Open(DefaultSpawnRounds);
    ASSERT_NE(Herbs(), nullptr);
    EXPECT_TRUE(Herbs()->SpawnedIngredients().empty());
    // The missing warning shows that the locked feature stops the spawn before an ingredient is
    // looked for; otherwise this case would look the same as the one above.
    EXPECT_FALSE(logs->Contains("no ingredient is unlocked"));
}

} // namespace
} // namespace BoardTouch
