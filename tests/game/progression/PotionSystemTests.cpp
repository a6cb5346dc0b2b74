#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/game/progression/EconomyFixture.h"

namespace {

using namespace Quellor::Game;
using Strings = std::vector<std::string>;
using Selection = std::vector<RecipeIngredient>;

class PotionSystemTests : public GameTests::EconomyFixture {
protected:
    // The lowest "exp" that reaches `level`.
    static int ExpForLevel(int level) {
        int exp = 0;
        while (PlayerLevelSystem::Instance()->GetPlayerLevelByExp(exp) < level) ++exp;
        return exp;
    }
    void StartAtLevel(int level) {
        StartSystems();
        Currency().ModifyCurrency("exp", ExpForLevel(level), false);
    }
    // Starts the systems and lets the unlock pass run, with every potion of the book unlocked.
    void StartWithEverythingUnlocked() {
        StartAtLevel(1);
        for (const auto& potion : recipes.Potions) Potions().UnlockPotion(potion->PotionId);
        StepFrames(6);
    }
    Selection Select(const std::vector<std::pair<std::string, int>>& lines) const {
        Selection selection;
        for (const auto& [id, amount] : lines) selection.push_back({Ingredient(id), amount});
        return selection;
    }
    static std::string SavedText() { return Save().GetTypeData<PotionSystemEntity>()->Serialize(); }
};

TEST_F(PotionSystemTests, PotionsUnlockAtTheStartAndAtEachFeatureUnlockNotAtALevelUpAlone) {
    StartSystems();
    Currency().ModifyCurrency("exp", ExpForLevel(4), false);
    StepFrames(6);
    EXPECT_EQ(Potions().GetEntity().unlockedPotions, (Strings{"a_potion", "b_potion"}));

    Currency().ModifyCurrency("exp", ExpForLevel(5) - ExpForLevel(4), false);
    StepFrames(6);
    EXPECT_EQ(Potions().GetEntity().unlockedPotions.size(), 2u) << "a level-up alone runs no pass";
    PlayerLevelSystem::Instance()->CheckIsLeveledUp(); // unlocks the potion feature at level 5
    EXPECT_EQ(Potions().GetEntity().unlockedPotions.size(), 2u) << "the pass waits five frames";
    StepFrames(6);
    EXPECT_EQ(Potions().GetEntity().unlockedPotions, (Strings{"a_potion", "b_potion", "c_potion"}));
    EXPECT_EQ(Potions().GetUnlockedIngredients(),
              (std::vector<const IngredientData*>{Ingredient("x_herb"), Ingredient("y_herb"), Ingredient("z_herb")}));
}

TEST_F(PotionSystemTests, ASelectionMakesAPotionOnlyWhenItEqualsAnUnlockedRecipe) {
    StartAtLevel(4);
    StepFrames(6);
    struct Case {
        std::vector<std::pair<std::string, int>> selection;
        const char* potion;
    };
    const std::vector<Case> cases = {
        {{{"x_herb", 2}}, "a_potion"},
        {{{"x_herb", 1}}, nullptr},
        {{{"x_herb", 3}}, nullptr},
        {{{"x_herb", 2}, {"y_herb", 1}}, nullptr},
        {{{"y_herb", 2}, {"x_herb", 1}}, "b_potion"},
        {{{"z_herb", 3}}, nullptr}, // in the book, not unlocked
        {{}, nullptr},
    };
    for (const Case& c : cases) {
        const PotionData* found = Potions().GetPotionByIngredients(Select(c.selection));
        EXPECT_EQ(found == nullptr ? std::string("none") : found->PotionId, c.potion == nullptr ? "none" : c.potion);
    }
}

TEST_F(PotionSystemTests, ABrewThatLacksAnyLineTakesNothing) {
    StartWithEverythingUnlocked();
    // The first line is held in full, the second is one short: nothing may be taken for the first.
    Potions().GainIngredient("x_herb", 1);
    Potions().GainIngredient("y_herb", 1);
    const std::string before = SavedText();
    Potions().BrewPotion(Potion("b_potion"));
    EXPECT_FALSE(Potions().IsThereBrewingPotion());
    EXPECT_EQ(SavedText(), before);
    EXPECT_TRUE(logs->Contains("PotionSystem: cannot brew b_potion: 2 of 'y_herb' needed, 1 held"));

    Potions().BrewPotion(Potion("c_potion"));
    EXPECT_FALSE(Potions().IsThereBrewingPotion()) << "an ingredient never held";
    EXPECT_EQ(SavedText(), before);
}

TEST_F(PotionSystemTests, OneBrewAtATimeAndAnIngredientUsedUpIsRemoved) {
    StartWithEverythingUnlocked();
    Potions().GainIngredient("x_herb", 5);
    int changes = 0;
    Engine::Subscription counting = Potions().OnBrewPotionStateChanged.Subscribe([&] { ++changes; });
    Potions().BrewPotion(Potion("a_potion"));
    EXPECT_EQ(Potions().GetEntity().ingredients.At("x_herb"), 3);
    Potions().BrewPotion(Potion("a_potion"));
    EXPECT_EQ(Potions().GetEntity().ingredients.At("x_herb"), 3) << "the second brew changes nothing";
    EXPECT_EQ(changes, 1);

    Potions().CollectBrewingPotion();
    Potions().GainIngredient("z_herb", 3);
    Potions().BrewPotion(Potion("c_potion"));
    EXPECT_FALSE(Potions().GetEntity().ingredients.Contains("z_herb"));
}

TEST_F(PotionSystemTests, UsingAPotion) {
    StartWithEverythingUnlocked();
    Potions().GainPotion("a_potion", 1);
    Potions().UsePotion("a_potion");
    EXPECT_EQ(Potions().GetEntity().potions.At("a_potion"), 0) << "used down to 0, the entry stays";
    Potions().UsePotion("a_potion");
    EXPECT_FALSE(Potions().GetEntity().potions.Contains("a_potion")) << "used at 0, the entry goes";
    Potions().UsePotion("b_potion");
    EXPECT_FALSE(Potions().GetEntity().potions.Contains("b_potion"));
}

TEST_F(PotionSystemTests, ABrewFromSelectionToCollectionAcrossARestart) {
    StartWithEverythingUnlocked();
    Potions().GainIngredient("y_herb", 2);
    Potions().GainIngredient("x_herb", 1);
    const PotionData* potion = Potions().GetPotionByIngredients(Select({{"x_herb", 1}, {"y_herb", 2}}));
    ASSERT_NE(potion, nullptr);
    Potions().BrewPotion(*potion);
    EXPECT_TRUE(Potions().GetEntity().ingredients.IsEmpty());
    Advance(30);
    EXPECT_EQ(Potions().GetRemainingSecondsForBrewingPotion(), 570);

    RestartEconomy();
    EXPECT_TRUE(Potions().IsThereBrewingPotion());
    EXPECT_FALSE(Potions().CanCollectBrewingPotion());
    Advance(569.9);
    EXPECT_EQ(Potions().GetRemainingSecondsForBrewingPotion(), 0) << "0.1 s left";
    Advance(-59.8);
    EXPECT_EQ(Potions().GetRemainingSecondsForBrewingPotion(), 59) << "59.9 s left";
    Advance(59.9);
    EXPECT_TRUE(Potions().CanCollectBrewingPotion());

    std::vector<std::string> seen;
    Engine::Subscription changed = Potions().OnBrewPotionStateChanged.Subscribe([&] {
        seen.push_back("changed " + std::to_string(Potions().GetEntity().potions.Size()));
    });
    Engine::Subscription collected = Potions().OnBrewPotionCollected.Subscribe([&](const PotionData* p) {
        seen.push_back("collected " + p->PotionId + " " + std::to_string(Potions().GetEntity().potions.Size()));
    });
    Potions().CollectBrewingPotion();
    EXPECT_EQ(seen, (Strings{"changed 0", "collected b_potion 0"}));
    EXPECT_EQ(Potions().GetEntity().potions.At("b_potion"), 1);
    EXPECT_FALSE(Potions().IsThereBrewingPotion());
    EXPECT_EQ(Potions().GetRemainingSecondsForBrewingPotion(), 0);

    RestartEconomy();
    EXPECT_EQ(Potions().GetEntity().potions.At("b_potion"), 1);
    EXPECT_TRUE(Potions().GetEntity().isFirstPotionCollected);
    Potions().CollectBrewingPotion();
    EXPECT_EQ(Potions().GetEntity().potions.At("b_potion"), 1) << "nothing to collect";
}

TEST_F(PotionSystemTests, TheReadyTimeIsStoredInUtcAndAnnouncedAtTheSameMomentInLocalTime) {
    const GameTests::ScopedTimeZone zone("QLR+5"); // five hours west of UTC, with no daylight saving
    StartWithEverythingUnlocked();
    NotificationSystem& notifications = StartNotifications();
    Potions().GainIngredient("x_herb", 2);
    Potions().BrewPotion(Potion("a_potion"));
    EXPECT_NE(SavedText().find(R"("brewingPotions":{"a_potion":"2026-01-15T12:10:00Z"})"), std::string::npos) << SavedText();
    ASSERT_EQ(notifications.PendingNotifications().size(), 1u);
    const auto& pending = *notifications.PendingNotifications()[0];
    EXPECT_EQ(pending.Notification->Id(), PotionSystem::PotionNotificationId);
    EXPECT_EQ(pending.Notification->Title(), "a_potion Ready!");
    EXPECT_EQ(pending.Notification->Body(), "a_potion is ready! Grab it while it\u2019s still hot!");
    EXPECT_TRUE(pending.Reschedule);
    EXPECT_EQ(pending.DeliveryTime.Hour(), 7);
    EXPECT_EQ(pending.DeliveryTime.Minute(), 10);
    Potions().CollectBrewingPotion();
    EXPECT_TRUE(notifications.PendingNotifications().empty());
}

} // namespace
