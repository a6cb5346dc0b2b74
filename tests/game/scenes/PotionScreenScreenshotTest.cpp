// Renders the potion screen of the menu at 540x960 for a player with every potion unlocked and a
// few ingredients: once with a recipe standing in the cauldron, once while it brews, and a potion's recipe window, and checks
// that each label a player reads is on screen, uncut, legible and clear of the others.

#include <gtest/gtest.h>

#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/mainmenu/CauldronController.h"
#include "game/mainmenu/MenuScene.h"
#include "game/mainmenu/MenuUIController.h"
#include "game/mainmenu/IngredientSlotUI.h"
#include "game/mainmenu/PotionDetailWindow.h"
#include "game/mainmenu/PotionScreenController.h"
#include "game/mainmenu/PotionSlotUI.h"
#include "game/menu/TapTutorialHand.h"
#include "game/progression/PotionSystem.h"
#include "game/scenes/GameScenes.h"
#include "tests/engine/sdl/SdlFixture.h"
#include "tests/engine/sdl/ScreenChecks.h"

using namespace Engine;
using namespace Quellor::Game;

namespace {

// Each test calls Attach, lets OpenPotionScreen lead the real menu to the potion screen, changes
// one thing, and gives ExpectReadable a file name and a root whose labels are measured. The screen
// pointer joins these steps: OpenPotionScreen sets it, so that helper has to run first. Its calls
// are wrapped in ASSERT_NO_FATAL_FAILURE because a failed ASSERT only leaves the helper, and the
// test would otherwise go on with a null screen. The launch scene is a process-wide setting and is
// cleared again in TearDown.
class PotionScreenScreenshotTest : public SdlTests::SdlFixture {
protected:
    // Set in the constructor because gtest runs SetUp after it, so the base fixture already sees
    // the value there.
    PotionScreenScreenshotTest() { buildScene = false; }
    void TearDown() override {
        // The start scene is static and outlives the fixture; left set, it would still name the
        // menu scene when the next test in the process loads the base scene.
        LaunchOptions::startScene.clear();
        SdlFixture::TearDown();
    }

    void OpenPotionScreen(bool withRecipe = true) {
        GameScenes::RegisterAll();
        LaunchOptions::startScene = MenuScene::SceneName;
        SceneManager::LoadScene(GameScenes::BaseSceneIndex);
        // PotionSystem::Instance() is dereferenced right after this wait, so loading must have got
        // at least this far before the stock is filled.
        ASSERT_TRUE(RunUntil([] { return Tovane::BaseServices::TovaneServices::CurrencyService() != nullptr; }, 30));
        PotionSystem& potions = *PotionSystem::Instance();
        for (const auto& potion : potions.RecipeData->Potions) potions.UnlockPotion(potion->PotionId);
        // The counts have one, two and three digits, so labels of different widths are measured;
        // 105 is the widest.
        const std::pair<const char*, int> owned[] = {
            {"red_herb", 12}, {"blue_herb", 3}, {"golden_root", 105}, {"night_shade", 2}, {"wind_flower", 7}};
        for (const auto& [id, count] : owned) potions.GainIngredient(id, count);
        potions.GainPotion("healing_potion", 4);
        potions.GainPotion("stone_skin_potion", 12);
        ASSERT_TRUE(RunUntil([] { return FindObjectOfType<MenuUIController>() != nullptr; }, 60));
        StepSeconds(6.0);
        auto* menu = FindObjectOfType<MenuUIController>();
        // The switch runs on by itself after Forget, so a second is stepped before the screen's
        // instance is read.
        menu->SwitchScreen(MenuUIController::ScreenType::Potion).Forget(*menu);
        StepSeconds(1.0);
        screen = PotionScreenController::Instance();
        ASSERT_NE(screen, nullptr);
        // Returning here leaves no ingredient chosen, which is the state the test of the tutorial
        // hands starts from.
        if (!withRecipe) return;
        // Two golden roots and a red herb: the stone skin recipe.
        screen->SelectIngredient("golden_root", 2);
        screen->SelectIngredient("red_herb", 1);
        StepSeconds(1.2);
    }

    // Measures the whole potion screen; it dereferences screen, so it can't be used once that is
    // null.
    void ExpectReadable(const std::string& file) { ExpectReadable(file, screen->transform()); }
    void ExpectReadable(const std::string& file, const Transform& root) {
        PngImage shot = Shoot(file);
        ASSERT_EQ(shot.width, 540);
        std::vector<const Text*> labels;
        // Empty labels have nothing to read, and a label whose group alpha is 0.99 or less is
        // still fading or hidden, so neither is measured.
        for (const Text* text : FindObjectsOfType<Text>())
            if (!text->text().empty() && text->transform().IsChildOf(root) && CanvasGroup::GroupAlpha(text->gameObject()) > 0.99f)
                labels.push_back(text);
        // Without a minimum, a screen that showed no labels would pass every check in the loop
        // below.
        ASSERT_GE(labels.size(), 4u);
        const Rect screenRect{0, 0, 540, 960};
        for (const Text* text : labels) {
            SCOPED_TRACE(text->gameObject().name + " '" + text->text() + "'");
            const Rect r = text->rectTransform()->ScreenRect();
            EXPECT_TRUE(screenRect.Contains(r.min()) && screenRect.Contains(r.max())) << "on screen";
            const TextLayout& layout = text->GetLayout();
            EXPECT_FALSE(layout.truncated) << "nothing cut off";
            // One pixel of slack absorbs rounding: a rectangle 100 wide accepts a line of 101 but
            // not one of 101.5.
            EXPECT_LE(layout.width, r.width + 1.0f) << "no line past the side";
            EXPECT_LE(layout.height, r.height + 1.0f) << "no line below the rectangle";
            EXPECT_GE(text->resolvedFontSize(), 12) << "legible";
        }
        // Overlap is a matter between labels, so it is checked once over the full list, after each
        // label has been checked alone.
        SdlTests::ExpectNoOverlaps(labels);
    }

    // Not owned: the object belongs to the loaded scene.
    PotionScreenController* screen = nullptr;
};

TEST_F(PotionScreenScreenshotTest, TheScreenWithARecipeInTheCauldronIsReadable) {
    Attach();
    ASSERT_NO_FATAL_FAILURE(OpenPotionScreen());
    // Shows that the chosen ingredients matched a recipe; otherwise the picture would be of a
    // cauldron without one.
    ASSERT_TRUE(screen->currentPotionSlot->gameObject().activeSelf());
    ExpectReadable("potion_screen.png");
}

TEST_F(PotionScreenScreenshotTest, TheFirstVisitsHandsPointAtTheIngredientSlots) {
    Attach();
    ASSERT_NO_FATAL_FAILURE(OpenPotionScreen(false));
    // The loop would pass without checking a single hand if there were no slots.
    ASSERT_FALSE(screen->CurrentIngredientSlots().empty());
    const Rect screenRect{0, 0, 540, 960};
    for (const auto& slot : screen->CurrentIngredientSlots()) {
        const auto* hand = slot->TapTutorialHand();
        ASSERT_NE(hand, nullptr);
        ASSERT_TRUE(hand->hand);
        const Rect r = hand->hand->rectTransform()->ScreenRect();
        EXPECT_TRUE(hand->hand->gameObject().activeInHierarchy());
        // Only the centre is tested, so a hand may reach past the edge of the screen and still
        // pass.
        EXPECT_TRUE(screenRect.Contains(r.center())) << "the hand is on screen";
    }
    ExpectReadable("potion_lesson.png");
}

TEST_F(PotionScreenScreenshotTest, TheCauldronBrewingIsReadable) {
    Attach();
    ASSERT_NO_FATAL_FAILURE(OpenPotionScreen());
    auto* cauldron = FindObjectOfType<CauldronController>();
    for (int i = 0; i < 3; ++i) {
        cauldron->OnTap();
        // Frames pass between the taps, so the three don't all fall within one frame.
        StepFrames(2);
    }
    ASSERT_TRUE(PotionSystem::Instance()->IsThereBrewingPotion());
    StepSeconds(1.0);
    ExpectReadable("cauldron_brewing.png");
}

TEST_F(PotionScreenScreenshotTest, ThePotionDetailWindowIsReadable) {
    Attach();
    ASSERT_NO_FATAL_FAILURE(OpenPotionScreen());
    // Index 4 is read next, which needs at least five slots.
    ASSERT_GE(screen->CurrentPotionSlots().size(), 5u);
    screen->CurrentPotionSlots()[4]->BaseOnClick(); // the swiftness potion: the longest recipe
    StepSeconds(1.0);
    auto* window = FindObjectOfType<PotionDetailWindow>();
    ASSERT_NE(window, nullptr);
    // From here on the window is the root to measure; the one-argument ExpectReadable would
    // dereference this null.
    screen = nullptr;
    ExpectReadable("potion_detail.png", window->transform());
}

} // namespace
