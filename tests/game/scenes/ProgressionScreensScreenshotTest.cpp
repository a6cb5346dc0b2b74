// Renders the hero detail screen, the heroes screen, a chest row and the claim window at 540x960
// on the offscreen driver and checks what a player reads there: every label shown lies on the
// screen, is drawn (its glyphs lit), fits its rectangle at a legible size and overlaps no other
// label, and each picture is set. Positions come from the layout, so the checks follow it.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BaseScripts/Runtime/CurrencyService/ICurrencyService.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/mainmenu/CardsMenuController.h"
#include "game/mainmenu/CharacterCard.h"
#include "game/mainmenu/ChestCard.h"
#include "game/mainmenu/ChestCardsController.h"
#include "game/mainmenu/DetailedCardMenuController.h"
#include "game/menu/RewardCard.h"
#include "tests/engine/sdl/ScreenChecks.h"
#include "tests/engine/sdl/SdlFixture.h"
#include "tests/game/scenes/ProgressionSceneDriver.h"

namespace {

using SdlTests::LitPixels;
using SdlTests::ScreenRectOf;
using namespace ProgressionTests;
using namespace Quellor::Game;

// Drives the menu on the SDL driver, saves a picture at chosen moments and passes it with a
// screen's root transform to ExpectReadable. Each test here calls Attach() and then Open() before
// it touches the scene, and puts heroes, gold or chests in place before the picture that should
// show them. The pixel checks read the saved picture while the rectangles come from the live
// scene, so a picture has to be checked before the scene is stepped on.
class ProgressionScreensScreenshotTest : public ProgressionSceneDriver<SdlTests::SdlFixture> {
protected:
    // Set in the constructor because gtest builds the fixture before it calls SetUp, so the flag
    // is already down when set-up runs.
    ProgressionScreensScreenshotTest() { buildScene = false; }

    // Every label shown under `root` reads clearly; returns how many were checked.
    int ExpectReadable(const Engine::PngImage& shot, const Engine::Transform& root) {
        // Labels that are inactive, disabled or empty are left out: they put no glyphs in the
        // picture and would fail the lit-pixel check.
        std::vector<const Engine::Text*> shown;
        for (const Engine::Text* text : root.gameObject().GetComponentsInChildren<Engine::Text>(false))
            if (text->isActiveAndEnabled() && !text->text().empty()) shown.push_back(text);
        for (const Engine::Text* label : shown) {
            const Engine::Text& text = *label;
            // Names the label in each failure below; as the checks are EXPECTs, one bad label
            // doesn't hide the others.
            SCOPED_TRACE(text.gameObject().name + " '" + text.text() + "'");
            const Engine::Rect r = ScreenRectOf(text);
            EXPECT_TRUE(SdlTests::OnScreen(r)) << "on the screen";
            EXPECT_GE(text.resolvedFontSize(), 14) << "legible on a phone";
            const Engine::TextLayout& layout = text.GetLayout();
            EXPECT_FALSE(layout.truncated);
            // Half a unit of slack absorbs rounding in the text layout: a text 100.4 wide passes
            // in a rectangle of 100, one of 100.6 fails.
            EXPECT_LE(layout.width, r.width + 0.5f) << "fits its rectangle";
            EXPECT_LE(layout.height, r.height + 0.5f) << "fits its rectangle";
            EXPECT_GT(LitPixels(shot, r, text.color(), 60), 8) << "its glyphs are drawn";
        }
        SdlTests::ExpectNoOverlaps(shown);
        // The checks above pass trivially when no label is shown, so callers compare this count
        // with a floor.
        return static_cast<int>(shown.size());
    }
};

TEST_F(ProgressionScreensScreenshotTest, TheHeroScreensReadClearly) {
    Attach();
    Open();
    CharacterSystem& collection = *CharacterSystem::Instance();
    // The level is set directly, without paying for it; the 3 cards gained next then count towards
    // level 3, which asks for 5, hence the "3/5" expected on the detail screen.
    collection.GetEntity().characterLevels.Set("barbarian", 2);
    collection.GainCharacterCard("barbarian", 3);
    collection.GainCharacterCard("thunder_monk", 1);
    Tovane::BaseServices::TovaneServices::CurrencyService()->ModifyCurrency("gold", 80, false);
    ASSERT_TRUE(touch->TapLabelled("Heroes"));
    StepSeconds(0.5);
    const Engine::PngImage heroes = Shoot("heroes_screen.png");
    EXPECT_GT(ExpectReadable(heroes, scene->characterScreen->transform()), 12);
    std::vector<Engine::Rect> cards;
    for (const CharacterCard* card : scene->cards->DisplayingCards()) {
        const Engine::Rect r = ScreenRectOf(*card);
        EXPECT_GE(r.yMin(), 0.0f) << "every card is on the screen";
        // Each card is compared with those already collected, so every pair is tested once: the
        // third card against the first two.
        for (const Engine::Rect& other : cards) EXPECT_FALSE(r.Overlaps(other));
        cards.push_back(r);
        EXPECT_FALSE(card->characterImage->sprite().empty());
    }

    CharacterCard* barbarian = nullptr;
    for (CharacterCard* card : scene->cards->DisplayingUnlockedCards())
        if (card->CharacterData()->id == "barbarian") barbarian = card;
    // Stops here if no unlocked card matched, as the tap below dereferences the pointer.
    ASSERT_NE(barbarian, nullptr);
    Tap(*barbarian);
    StepSeconds(0.5);
    const Engine::PngImage detail = Shoot("hero_detail.png");
    DetailedCardMenuController& screen = *scene->detail.Get();
    EXPECT_EQ(screen.currentCardtext->text(), "3/5");
    EXPECT_GT(ExpectReadable(detail, screen.transform()), 25) << "the stats, abilities and price are shown";
    EXPECT_FALSE(screen.characterImage->sprite().empty());
    EXPECT_FALSE(ScreenRectOf(*screen.levelUpBtn.Get()).Overlaps(ScreenRectOf(*screen.rightSection.Get())));
}

TEST_F(ProgressionScreensScreenshotTest, AChestRowReadsClearly) {
    Attach();
    Open();
    // Moves past the scripted chests, so that the two chests gained next have the waiting times of
    // the kinds asked for.
    ChestManager::Instance()->GetEntity().expeditionChestIndex = 3;
    GainChest("medium_chest");
    GainChest("small_chest");
    // 1860 seconds is a minute more than the small chest's 30 minutes, while the medium chest is
    // still waiting. The row therefore shows one card of each state in a single picture.
    SkipTime(31 * 60);
    scene->chestRow->DisplayChestCards();
    StepSeconds(0.5);
    const Engine::PngImage shot = Shoot("chest_row.png");
    // An ASSERT because the lines below index both cards. Two cards and one empty slot make up the
    // row's three places, and the cards keep the order in which the chests were gained.
    ASSERT_EQ(scene->chestRow->DisplayingCards().size(), 2u);
    EXPECT_EQ(scene->chestRow->DisplayingSlots().size(), 1u);
    EXPECT_FALSE(scene->chestRow->DisplayingCards()[0]->ReadyToOpen());
    EXPECT_TRUE(scene->chestRow->DisplayingCards()[1]->ReadyToOpen());
    EXPECT_GE(ExpectReadable(shot, scene->chestRow->transform()), 4);
}

TEST_F(ProgressionScreensScreenshotTest, TheClaimWindowReadsClearly) {
    Attach();
    Open();
    GainChest();
    // One second past the minute the first scripted chest takes.
    SkipTime(61);
    StepFrames(2);
    Tap(*scene->chestRow->DisplayingCards()[0]);
    ClaimRewardWindow* window = OpenClaimWindow();
    ASSERT_NE(window, nullptr);
    // A tap counts only once the current card has arrived, so each tap is preceded by this wait.
    ASSERT_TRUE(RunUntil([&] { return window->ReadyForNextCard(); }, 600));
    // The first tap replaces the gold card with the hero card, which carries more labels and is
    // the one worth a picture.
    TapScreen();
    ASSERT_TRUE(RunUntil([&] { return window->ReadyForNextCard(); }, 600));
    const Engine::PngImage dealt = Shoot("claim_dealt.png");
    EXPECT_GE(ExpectReadable(dealt, window->transform()), 4) << "the hero card's name, amount, level and cards";
    EXPECT_FALSE(ScreenRectOf(*window->CurrentCard()).Overlaps(ScreenRectOf(*window->chestImageTransform.Get())));

    // The second tap uses up the last of the two cards and starts the layout; the second stepped
    // after both are placed lets their movement end before the picture.
    TapScreen();
    ASSERT_TRUE(RunUntil([&] { return window->PlacedCards().size() == 2; }, 600));
    StepSeconds(1.0);
    const Engine::PngImage laidOut = Shoot("claim_layout.png");
    ExpectReadable(laidOut, window->transform());
    const Engine::Rect collect = ScreenRectOf(*window->collectButton.Get());
    for (const RewardCard* card : window->PlacedCards()) {
        EXPECT_FALSE(ScreenRectOf(*card).Overlaps(collect));
        EXPECT_FALSE(ScreenRectOf(*card).Overlaps(ScreenRectOf(*window->chestImageTransform.Get())));
        EXPECT_FALSE(card->rewardImage->sprite().empty());
    }
}

} // namespace
