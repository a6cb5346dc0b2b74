// The potion screen as a player uses it: ingredient slots tapped into the cauldron, the cauldron
// tapped to brew, the clock moved on past the brew, and the potion collected.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/json/DateTime.h"
#include "engine/ui/Text.h"
#include "game/mainmenu/CauldronController.h"
#include "game/mainmenu/IngredientSlotUI.h"
#include "game/mainmenu/PotionMenuTutorial.h"
#include "game/menu/ButtonManager.h"
#include "game/menu/TapTutorialHand.h"
#include "engine/core/Prefab.h"
#include "game/mainmenu/PotionScreenController.h"
#include "game/mainmenu/PotionSlotUI.h"
#include "game/progression/FeatureSystem.h"
#include "game/progression/PlayerLevelSystem.h"
#include "game/progression/PotionSystem.h"
#include "tests/game/mainmenu/MenuFixture.h"
#include "tests/support/TouchDriver.h"

namespace {

using namespace Quellor::Game;
using ScreenType = MenuUIController::ScreenType;

// Plays the potion screen by touch and reads the results from its labels, its slots and
// PotionSystem. Two clocks matter: stepped frames carry taps and transitions, while brewing
// follows a wall clock that also adds `skipped`, so minutes of brewing pass without being stepped.
// Three tests begin with OpenPotionScreen, which fills `screen` and `cauldron`; the other two open
// the menu themselves because they need a different starting state.
class PotionScreenTests : public MenuTests::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // The wall clock follows the virtual one, plus whatever a test skips.
        Engine::DateTime::SetClockForTests([this] {
            const Engine::DateTime start(2026, 1, 15, 12, 0, 0, 0, Engine::DateTimeKind::Utc);
            // The lambda reads `skipped` at each call, so assigning it moves the wall clock at
            // once. With 2 seconds stepped and `skipped` at 210, the clock reads 212 seconds after
            // the start.
            return start.AddSeconds(Engine::Time::unscaledTimeAsDouble() + skipped);
        });
    }

    // A player with three red herbs and the healing potion (2 red herbs, 5 minutes) unlocked,
    // on the potion screen.
    void OpenPotionScreen(int redHerbs = 3) {
        // The store is filled inside OpenMenu, at a point where PotionSystem has its instance, and
        // so before the potion screen is shown. The blue herb adds an ingredient that is no part
        // of the recipe.
        OpenMenu([redHerbs] {
            PotionSystem::Instance()->GainIngredient("red_herb", redHerbs);
            PotionSystem::Instance()->GainIngredient("blue_herb", 1);
            PotionSystem::Instance()->UnlockPotion("healing_potion");
        });
        SettleArrival();
        // The switch is started without being waited for. The second stepped next lets it finish,
        // and the lookups below rely on that.
        menu->SwitchScreen(ScreenType::Potion).Forget(*menu);
        StepSeconds(1.0);
        screen = PotionScreenController::Instance();
        ASSERT_NE(screen, nullptr);
        cauldron = Engine::FindObjectOfType<CauldronController>();
        ASSERT_NE(cauldron, nullptr);
    }

    // Null handles are skipped. A missing slot throws, which GoogleTest reports as a failure of
    // the running test. Fetch the reference again after the screen rebuilds its slots, since it
    // belongs to one particular slot object.
    IngredientSlotUI& OwnedSlot(const std::string& id) {
        for (const auto& handle : screen->CurrentIngredientSlots())
            if (IngredientSlotUI* slot = handle.Get(); slot && slot->IngredientData()->IngredientId == id) return *slot;
        throw std::runtime_error("no slot for " + id);
    }
    void TapRect(const Engine::Component& c) { finger.Tap(*Engine::RectTransform::Of(c.gameObject())); }
    void TapCauldron() { finger.Tap(*Engine::RectTransform::Of(cauldron->cauldronTransform->gameObject()), 1); }
    // A hidden label and a visible one without text both give an empty string, so comparing with
    // "" asks whether the player sees any words.
    std::string Shown(const Engine::Text* text) { return text->gameObject().activeInHierarchy() ? text->text() : ""; }
    // Counts what the store holds, with 0 for an ingredient that has no entry. A slot's countText
    // is a different number: it drops as soon as a herb is selected.
    int Owned(const char* id) {
        const int* n = PotionSystem::Instance()->GetEntity().ingredients.Find(id);
        return n ? *n : 0;
    }

    // Seconds added to the wall clock on top of the stepped time. Tests assign the whole amount
    // here and do not add to it.
    double skipped = 0;
    PotionScreenController* screen = nullptr;
    CauldronController* cauldron = nullptr;
    // The driver steps frames through this callback, so taps take game time. `source` is a base
    // class member and is therefore constructed before `finger`.
    TestSupport::TouchDriver finger{source, [this](int frames) { StepFrames(frames); }};
};

// A slot's count is the store's amount less what is selected, and the potion preview shows while
// the selection equals the recipe. From 3 herbs the count runs 2, 1, 0 while the match goes from
// none to the healing potion and back to none.
TEST_F(PotionScreenTests, IngredientsGoIntoTheCauldronOneTapAtATimeAndComeBackOut) {
    OpenPotionScreen();
    IngredientSlotUI& red = OwnedSlot("red_herb");
    auto* current = screen->currentPotionSlot.Get();
    TapRect(red);
    EXPECT_EQ(red.countText->text(), "2");
    EXPECT_FALSE(current->gameObject().activeSelf()) << "one herb makes nothing";
    EXPECT_EQ(Shown(cauldron->cauldronText.Get()), "");
    TapRect(red);
    EXPECT_EQ(red.countText->text(), "1");
    ASSERT_TRUE(current->gameObject().activeSelf());
    EXPECT_EQ(current->PotionData()->PotionId, "healing_potion");
    EXPECT_EQ(current->countText->text(), "1");
    EXPECT_EQ(Shown(cauldron->cauldronText.Get()), "Tap fast to burn!");
    TapRect(red);
    TapRect(red); // all three are in: a fourth tap does nothing
    EXPECT_EQ(red.countText->text(), "0");
    // Repeated taps on one herb build up a single entry with amount 3, not three entries.
    ASSERT_EQ(screen->SelectedIngredients().size(), 1u);
    EXPECT_EQ(screen->SelectedIngredients()[0].Amount, 3);
    EXPECT_FALSE(current->gameObject().activeSelf()) << "three herbs are not the recipe";
    EXPECT_EQ(Shown(cauldron->cauldronText.Get()), "");

    // Taking herbs back out of the cauldron, from its selection row.
    ASSERT_EQ(screen->SelectedIngredientSlots().size(), 1u);
    // One tap gives back one herb: the selection falls from 3 to 2, which is the recipe again, so
    // the preview returns.
    TapRect(*screen->SelectedIngredientSlots()[0].Get());
    EXPECT_EQ(red.countText->text(), "1");
    EXPECT_TRUE(current->gameObject().activeSelf());
    // The slot is looked up anew on each pass, so the loop does not depend on a slot object
    // outliving a change of selection.
    for (int i = 0; i < 2; ++i) TapRect(*screen->SelectedIngredientSlots()[0].Get());
    EXPECT_TRUE(screen->SelectedIngredients().empty());
    EXPECT_FALSE(screen->selectedIngredientSlotParent->gameObject().activeSelf());
    EXPECT_EQ(Owned("red_herb"), 3) << "selecting takes nothing from the store";
}

// Follows one brew from selection to collection. The herbs leave the store when the brew starts,
// and the potion is counted there after the collecting tap.
TEST_F(PotionScreenTests, ThreeQuickTapsBrewAndATapCollectsOnceTheTimeHasPassed) {
    OpenPotionScreen();
    IngredientSlotUI& red = OwnedSlot("red_herb");
    TapRect(red);
    TapRect(red);
    // Slow taps only puff: the count starts again after each.
    for (int i = 0; i < 3; ++i) {
        TapCauldron();
        StepSeconds(0.5);
    }
    EXPECT_FALSE(PotionSystem::Instance()->IsThereBrewingPotion());
    // Half a second is too long a gap, so each slow tap is the first of a new run and the index
    // stands at 1, not 3.
    EXPECT_EQ(cauldron->TapIndex(), 1);

    // The pause after the last slow tap has ended its run too, so these three taps make a full run
    // of their own.
    for (int i = 0; i < 3; ++i) TapCauldron();
    ASSERT_TRUE(PotionSystem::Instance()->IsThereBrewingPotion());
    EXPECT_EQ(Owned("red_herb"), 1);
    EXPECT_TRUE(screen->SelectedIngredients().empty());
    EXPECT_TRUE(cauldron->fire->activeSelf());
    StepFrames(2);
    // A few frames of the 300 seconds have already passed and the label drops the fraction: 299.9
    // seconds left reads 04:59.
    EXPECT_EQ(Shown(screen->brewTimeText.Get()), "04:59");
    EXPECT_EQ(screen->currentPotionSlot->PotionData()->PotionId, "healing_potion");
    EXPECT_EQ(Shown(cauldron->cauldronText.Get()), "") << "nothing to tap for while it brews";
    TapRect(red); // no herb goes in while a brew runs
    EXPECT_TRUE(screen->SelectedIngredients().empty());

    skipped = 210; // 3.5 minutes on
    StepFrames(2);
    // 300 less 210 leaves 90 seconds, and the frames played so far take it just below that, hence
    // 01:29 and not 01:30.
    EXPECT_EQ(Shown(screen->brewTimeText.Get()), "01:29");
    TapCauldron();
    EXPECT_TRUE(PotionSystem::Instance()->IsThereBrewingPotion()) << "not ready: the tap only puffs";

    // This replaces the 210, so the skip alone now exceeds the 300 seconds of the brew by one.
    skipped = 301;
    StepFrames(2);
    EXPECT_EQ(Shown(screen->brewTimeText.Get()), "");
    EXPECT_EQ(Shown(cauldron->cauldronText.Get()), "Tap to collect");
    TapCauldron();
    StepFrames(2);
    EXPECT_FALSE(PotionSystem::Instance()->IsThereBrewingPotion());
    EXPECT_EQ(*PotionSystem::Instance()->GetEntity().potions.Find("healing_potion"), 1);
    EXPECT_FALSE(cauldron->fire->activeSelf());
    // The unlocked recipe has its slot before anything is brewed, so collecting raises that slot's
    // count and adds no second slot.
    ASSERT_EQ(screen->CurrentPotionSlots().size(), 1u);
    EXPECT_EQ(screen->CurrentPotionSlots()[0]->countText->text(), "1");
    EXPECT_EQ(Shown(cauldron->cauldronText.Get()), "");
}

// The control labelled Close tells whether the recipe is open, and it is also what the second tap
// hits. The half-second waits leave time for it to appear and to go.
TEST_F(PotionScreenTests, APotionSlotOpensItsRecipeAndASecondTapClosesIt) {
    OpenPotionScreen();
    ASSERT_EQ(screen->CurrentPotionSlots().size(), 1u);
    TapRect(*screen->CurrentPotionSlots()[0].Get());
    StepSeconds(0.5);
    ASSERT_NE(TestSupport::TouchDriver::FindControlLabelled("Close"), nullptr);
    EXPECT_TRUE(finger.TapLabelled("Close"));
    StepSeconds(0.5);
    EXPECT_EQ(TestSupport::TouchDriver::FindControlLabelled("Close"), nullptr);
}

// Prepares a brew that finished before the player arrived, then checks the mark in the menu and
// the state of the screen behind it. The screen is reached by tapping the tab, not by calling
// SwitchScreen.
TEST_F(PotionScreenTests, ABrewReadyWhenTheMenuOpensIsMarkedOnThePotionsTabWhichOpensTheScreen) {
    skipped = 400; // the healing potion brewed for 5 minutes, started at the clock's start
    OpenMenu([this] {
        // The experience comes first, so the level handed to FeatureSystem on the next line is the
        // raised one.
        Currency().ModifyCurrency("exp", 100000, false);
        FeatureSystem::Instance()->OnPlayerLevelUp(PlayerLevelSystem::Instance()->GetCurrentPlayerLevel());
        PotionSystem& potions = *PotionSystem::Instance();
        potions.GainIngredient("red_herb", 2);
        potions.UnlockPotion("healing_potion");
        // The clock goes back to its start for the moment of brewing and then forward again: the
        // brew begins at 0, is due at 300, and at 400 has been ready for 100 seconds. BrewPotion
        // must stay between the two assignments, or the brew would begin at 400 and not be ready.
        skipped = 0;
        potions.BrewPotion(*potions.GetPotionDataById("healing_potion"));
        skipped = 400;
    });
    SettleArrival();
    EXPECT_TRUE(Find("PotionReady")->gameObject().activeInHierarchy());
    Tap("potions_tab");
    // The wait has a limit, so a switch that never ends fails the test instead of hanging it.
    ASSERT_TRUE(RunUntil([&] { return !menu->IsSwitching(); }, 120));
    ASSERT_EQ(menu->CurrentScreenData()->ScreenType, ScreenType::Potion);
    cauldron = Engine::FindObjectOfType<CauldronController>();
    ASSERT_NE(cauldron, nullptr);
    EXPECT_EQ(Shown(cauldron->cauldronText.Get()), "Tap to collect");
    EXPECT_TRUE(cauldron->fire->activeSelf());
}

// Starts with one red herb where the recipe needs two, so the lesson has something to hand out: 1
// in the store becomes 3. The menu is opened directly because OpenPotionScreen would add other
// ingredients.
TEST_F(PotionScreenTests, TheFirstVisitsLessonHandsOutHerbsAndPointsAtTheSlotsUntilARecipeStands) {
    OpenMenu([] {
        PotionSystem::Instance()->GainIngredient("red_herb", 1);
        PotionSystem::Instance()->UnlockPotion("healing_potion");
    });
    ASSERT_NE(ButtonManager::Instance(), nullptr);
    EXPECT_TRUE(ButtonManager::Instance()->TapTutorialHand) << "the menu scene has a hand to point with";
    SettleArrival();
    menu->SwitchScreen(ScreenType::Potion).Forget(*menu);
    StepSeconds(1.0);
    screen = PotionScreenController::Instance();
    ASSERT_NE(screen, nullptr);
    auto* lesson = Engine::FindObjectOfType<PotionMenuTutorial>();
    ASSERT_NE(lesson, nullptr);
    EXPECT_TRUE(lesson->IsTutorialStarted());
    EXPECT_EQ(Owned("red_herb"), 3) << "one herb topped up by two";
    for (const auto& slot : screen->CurrentIngredientSlots()) EXPECT_NE(slot->TapTutorialHand(), nullptr);

    // Slots rebuilt while the lesson runs are pointed at again.
    screen->UpdateIngredients();
    // The hands are given to the new slots in the frames that follow a rebuild, so the check comes
    // after 25 of them.
    StepFrames(25);
    ASSERT_FALSE(screen->CurrentIngredientSlots().empty());
    for (const auto& slot : screen->CurrentIngredientSlots()) {
        ASSERT_NE(slot->TapTutorialHand(), nullptr);
        EXPECT_TRUE(slot->TapTutorialHand()->gameObject().activeInHierarchy());
    }

    IngredientSlotUI& red = OwnedSlot("red_herb");
    TapRect(red);
    EXPECT_TRUE(lesson->IsTutorialStarted()) << "one herb makes nothing yet";
    TapRect(red);
    // The second herb completes the recipe and with it the lesson; this second lets the lesson
    // finish and take its hands away.
    StepSeconds(1.0);
    EXPECT_TRUE(lesson->IsTutorialCompleted());
    EXPECT_FALSE(lesson->IsTutorialStarted());
    // The flag is held in the potion entity, not on the lesson's object, which can no longer be
    // found on the next visit.
    EXPECT_TRUE(PotionSystem::Instance()->GetEntity().isMenuTutorialCompleted);
    for (const auto& slot : screen->CurrentIngredientSlots()) EXPECT_EQ(slot->TapTutorialHand(), nullptr);

    // The lesson never runs again.
    menu->SwitchScreen(ScreenType::Main).Forget(*menu);
    StepSeconds(1.0);
    menu->SwitchScreen(ScreenType::Potion).Forget(*menu);
    StepSeconds(1.0);
    EXPECT_EQ(Engine::FindObjectOfType<PotionMenuTutorial>(), nullptr) << "its object is put away";
    for (const auto& slot : screen->CurrentIngredientSlots()) EXPECT_EQ(slot->TapTutorialHand(), nullptr);
}

} // namespace
