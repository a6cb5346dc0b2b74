// Plays the hero card screens, the chest row and the claim window as a player does, by touches at
// the places their layout gives them: a hero levelled up with cards and gold (and refused without
// them), a chest unlocked, waited for, opened and collected, and the claim window's faults.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/content/ConfigDatabase.h"
#include "game/content/RewardConfigs.h"
#include "game/mainmenu/CardsMenuController.h"
#include "game/mainmenu/CharacterCard.h"
#include "game/mainmenu/ChestCard.h"
#include "game/mainmenu/ChestCardsController.h"
#include "game/mainmenu/ChestSlot.h"
#include "game/mainmenu/DetailedCardMenuController.h"
#include "game/menu/RewardCard.h"
#include "game/menu/BaseButton.h"
#include "game/progression/FeatureSystem.h"
#include "game/menu/TapTutorialHand.h"
#include "tests/game/scenes/ProgressionSceneDriver.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace ProgressionTests;
using namespace Quellor::Game;

// Plays the menu without pictures: tests change heroes, gold or chests through the game's
// singletons, touch the screen through the driver and read the result from labels, buttons and the
// same singletons. Open() comes first in each test, since the scene and its controllers are
// reached through it. Screens and rows may be rebuilt when the data behind them changes, so cards
// are looked up again after such a change. Time passes in two ways: StepFrames and StepSeconds run
// the scene, and SkipTime moves the clock that chests wait on.
class ProgressionScreensTest : public ProgressionSceneDriver<TestSupport::EngineFixture> {
protected:
    // Searches only the unlocked cards, so a locked hero gives null just like an unknown id. The
    // result should be fetched again after a rebuild.
    CharacterCard* CardOf(const std::string& id) const {
        for (CharacterCard* card : scene->cards->DisplayingUnlockedCards())
            if (card->CharacterData() != nullptr && card->CharacterData()->id == id) return card;
        return nullptr;
    }
    // A missing label reads as an empty string, so it fails the comparison in the test instead of
    // crashing it.
    static std::string TextOf(const Engine::Handle<Engine::Text>& text) { return text.Get() != nullptr ? text->text() : ""; }
    static bool HasHand(const BaseButton* button) {
        // activeInHierarchy also counts a hand as absent when one of its parents is hidden.
        return button->TapTutorialHand() != nullptr && button->TapTutorialHand()->gameObject().activeInHierarchy();
    }
    // A failed ASSERT leaves only this helper, not the test that called it, so the caller goes on
    // to its own checks.
    void OpenHeroes() {
        ASSERT_TRUE(touch->TapLabelled("Heroes"));
        ASSERT_EQ(scene->Shown(), MenuScreenSwitch::Screen::Character);
    }
    // Deals every card of the open claim window, one tap each, and waits for the layout.
    void DealAll(ClaimRewardWindow& window) {
        // The pool is counted only after the first card has arrived, when the window has dealt
        // with its rewards.
        ASSERT_TRUE(RunUntil([&] { return window.ReadyForNextCard(); }, 600)) << "the first card arrives";
        const std::size_t n = window.CardPool().size();
        // With two cards, the first tap brings the second card and the second tap starts the
        // layout. The method returns right after that last tap, so callers wait for collectButton
        // themselves.
        for (std::size_t i = 0; i < n; ++i) {
            ASSERT_TRUE(RunUntil([&] { return window.ReadyForNextCard(); }, 600)) << "card " << i << " arrives";
            TapScreen();
        }
    }
};

TEST_F(ProgressionScreensTest, AHeroLevelsUpWithCardsAndGoldAndIsRefusedWithout) {
    Open();
    CharacterSystem& collection = *CharacterSystem::Instance();
    OpenHeroes();
    // Three owned and eight locked heroes make the eleven counted here.
    EXPECT_EQ(TextOf(scene->cards->foundCharacterCountText), "Found 3/11");
    EXPECT_EQ(scene->cards->DisplayingUnlockedCards().size(), 3u);
    EXPECT_EQ(scene->cards->DisplayingLockedCards().size(), 8u);
    EXPECT_EQ(TextOf(scene->cards->DisplayingLockedCards()[0]->nameText), "?????");

    // No cards and no gold: the price shows, the button refuses.
    CharacterCard* barbarian = CardOf("barbarian");
    ASSERT_NE(barbarian, nullptr);
    // No card held out of the two that level 2 costs.
    EXPECT_EQ(TextOf(barbarian->currentCardtext), "0/2");
    Tap(*barbarian);
    ASSERT_EQ(scene->Shown(), MenuScreenSwitch::Screen::DetailedCharacter);
    DetailedCardMenuController& detail = *scene->detail.Get();
    EXPECT_EQ(TextOf(detail.nameText), "Barbarian");
    EXPECT_EQ(TextOf(detail.levelUpgradeText), "Lv2 Upgrade");
    EXPECT_EQ(TextOf(detail.levelUpPriceText), "25");
    BaseButton& levelUp = *detail.levelUpBtn.Get();
    EXPECT_FALSE(levelUp.GetComponent<Engine::Button>()->interactable());
    // Tapping the disabled button as well shows that the refusal holds for a real touch, not just
    // for the flag.
    Tap(levelUp);
    EXPECT_EQ(collection.GetCharacterLevel("barbarian"), 1);

    // Cards without gold are refused too.
    collection.GainCharacterCard("barbarian", 2);
    // The argument is the very pointer CharacterData() returned, so the screen is set up again for
    // the hero it already shows, now with two cards in the collection.
    detail.Init(&detail.CharacterData()[0]);
    EXPECT_FALSE(levelUp.GetComponent<Engine::Button>()->interactable());

    // With both, the button points the first upgrade out, and a tap pays cards and gold.
    Tovane::BaseServices::TovaneServices::CurrencyService()->ModifyCurrency("gold", 30, false);
    ASSERT_TRUE(touch->TapLabelled("Back"));
    ASSERT_EQ(scene->Shown(), MenuScreenSwitch::Screen::Character);
    // Fetched anew, since the heroes screen has been left and shown again after the collection
    // changed.
    barbarian = CardOf("barbarian");
    EXPECT_EQ(TextOf(barbarian->currentCardtext), "2/2");
    Tap(*barbarian);
    EXPECT_TRUE(levelUp.GetComponent<Engine::Button>()->interactable());
    // The hand is read a few frames after the screen opens, to give it time to appear; the same
    // pause after the upgrade gives it time to go.
    StepFrames(3);
    EXPECT_TRUE(HasHand(&levelUp));
    Tap(levelUp);
    EXPECT_EQ(collection.GetCharacterLevel("barbarian"), 2);
    // Both cards are spent, and the next level asks for five, so the label below restarts at
    // "0/5".
    EXPECT_EQ(collection.GetCardCount("barbarian"), 0);
    EXPECT_EQ(Gold(), 5);
    EXPECT_EQ(TextOf(detail.levelText), "2");
    EXPECT_EQ(TextOf(detail.levelUpgradeText), "Lv3 Upgrade");
    EXPECT_EQ(TextOf(detail.currentCardtext), "0/5");
    StepFrames(3);
    EXPECT_FALSE(HasHand(&levelUp)) << "once a hero was levelled up the tutorial is over";

    // The arrows run through the owned heroes in the collection's order, wrapping round.
    const std::vector<std::string> owned = collection.GetOwnedCharacterIds();
    // Starting from the last owned hero makes one step right wrap to the first, and one step left
    // wrap back to the last.
    detail.Init(collection.GetCharacterDataById(owned.back()));
    ASSERT_TRUE(touch->TapLabelled(">"));
    EXPECT_EQ(detail.CharacterData()->id, owned.front());
    ASSERT_TRUE(touch->TapLabelled("<"));
    EXPECT_EQ(detail.CharacterData()->id, owned.back());

    // Back on the heroes screen the card shows the new level, sorted first.
    ASSERT_TRUE(touch->TapLabelled("Back"));
    ASSERT_EQ(scene->cards->DisplayingUnlockedCards()[0]->CharacterData()->id, "barbarian");
    EXPECT_EQ(TextOf(CardOf("barbarian")->levelText), "2");
}

TEST_F(ProgressionScreensTest, TheFirstUpgradeIsPointedOutOnTheCardsOfHeroesThatCanLevelUp) {
    Open();
    // Archer gets exactly the two cards and, below, the 25 gold of a first upgrade. Barbarian
    // shares that gold but has no cards, so it must stay without a hand: gold alone isn't enough.
    CharacterSystem::Instance()->GainCharacterCard("archer", 2);
    Tovane::BaseServices::TovaneServices::CurrencyService()->ModifyCurrency("gold", 25, false);
    OpenHeroes();
    StepFrames(3);
    EXPECT_TRUE(HasHand(CardOf("archer")));
    EXPECT_FALSE(HasHand(CardOf("barbarian")));
}

TEST_F(ProgressionScreensTest, SortingByRarityReusesTheSameCardsInTheNewOrder) {
    Open();
    OpenHeroes();
    // A copy of the card pointers in their places. Comparing it after the sort shows that the
    // objects stay where they are and only the heroes they display move: the card at place i then
    // shows byRarity[i].
    const std::vector<CharacterCard*> before = scene->cards->DisplayingCards();
    ASSERT_TRUE(touch->TapLabelled("Rarity"));
    EXPECT_EQ(scene->cards->DisplayingCards(), before) << "no rebuild";
    const std::vector<std::string> byRarity = CharacterSystem::Instance()->SortCharactersByRarity();
    for (std::size_t i = 0; i < byRarity.size(); ++i)
        EXPECT_EQ(scene->cards->DisplayingCards()[i]->CharacterData()->id, byRarity[i]);
    // The second child of a sort button is active only on the button of the order in use, so both
    // buttons are checked.
    EXPECT_TRUE(scene->cards->rarityBtn->transform().GetChild(1)->gameObject().activeSelf());
    EXPECT_FALSE(scene->cards->levelBtn->transform().GetChild(1)->gameObject().activeSelf());
}

TEST_F(ProgressionScreensTest, AHeroAtItsMaximumShowsMaxAndNoPrice) {
    Open();
    // Written straight into the saved levels, skipping the upgrades; it's done before the heroes
    // screen opens so that the card is shown with it.
    CharacterSystem::Instance()->GetEntity().characterLevels.Set("archer", 5);
    OpenHeroes();
    CharacterCard* archer = CardOf("archer");
    ASSERT_NE(archer, nullptr);
    EXPECT_EQ(TextOf(archer->currentCardtext), "Max");
    // At the top level there is no next price to measure progress against, so the bar is expected
    // full although no cards were gained.
    EXPECT_FLOAT_EQ(archer->slider->normalizedValue(), 1.0f);
    Tap(*archer);
    DetailedCardMenuController& detail = *scene->detail.Get();
    EXPECT_EQ(TextOf(detail.levelUpgradeText), "Max");
    EXPECT_FALSE(detail.levelUpPriceGroup->activeSelf());
}

TEST_F(ProgressionScreensTest, ANewHeroIsMarkedUntilItsCardIsOpened) {
    Open();
    // One card is enough to own a locked hero: the locked cards drop from eight to seven.
    CharacterSystem::Instance()->GainCharacterCard("cultist", 1);
    OpenHeroes();
    CharacterCard* cultist = CardOf("cultist");
    ASSERT_NE(cultist, nullptr) << "a fourth owned hero rebuilds the cards";
    EXPECT_EQ(scene->cards->DisplayingLockedCards().size(), 7u);
    EXPECT_TRUE(cultist->newCharacterGroup->activeSelf());
    Tap(*cultist);
    // Opening the hero's detail screen clears the mark in the collection, and the card follows
    // once the heroes screen is shown again.
    EXPECT_FALSE(CharacterSystem::Instance()->HasNewUnlockedCharacter());
    ASSERT_TRUE(touch->TapLabelled("Back"));
    EXPECT_FALSE(CardOf("cultist")->newCharacterGroup->activeSelf());
}

TEST_F(ProgressionScreensTest, AChestUnlocksAfterItsTimeOpensAndItsRewardsAreCollected) {
    Open();
    ChestCardsController& row = *scene->chestRow.Get();
    EXPECT_EQ(row.DisplayingCards().size(), 0u);
    // The row has three places, each either a chest card or an empty slot, so the two counts add
    // up to three throughout: 0 + 3, then 1 + 2, then 0 + 3 again.
    EXPECT_EQ(row.DisplayingSlots().size(), 3u);

    // The first chest won is the scripted one: one minute, 40 gold and 3 crossbowman cards.
    GainChest();
    ASSERT_EQ(row.DisplayingCards().size(), 1u);
    EXPECT_EQ(row.DisplayingSlots().size(), 2u);
    ChestCard& card = *row.DisplayingCards()[0];
    StepFrames(2);
    EXPECT_EQ(card.timeText->text(), "1min 0s");
    EXPECT_FALSE(card.speedUpGroup->activeSelf()) << "a minute's wait offers no speed-up";
    const int goldBefore = Gold();
    Tap(card);
    EXPECT_EQ(OpenClaimWindow(), nullptr) << "a locked chest does not open";
    // The early tap must also leave the chest in the player's possession, not just keep the window
    // shut.
    EXPECT_EQ(ChestManager::Instance()->GetChestDatas().size(), 1u);

    // One second beyond the chest's 60.
    SkipTime(61);
    StepFrames(2);
    EXPECT_TRUE(card.ReadyToOpen());
    EXPECT_EQ(card.chestText->text(), "READY!");
    EXPECT_TRUE(card.chestText->gameObject().activeInHierarchy());
    StepFrames(3);
    EXPECT_TRUE(HasHand(&card)) << "the first chests point out the tap that opens them";

    Tap(card);
    ClaimRewardWindow* window = OpenClaimWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Gold(), goldBefore + 40) << "the rewards are paid when the chest opens";
    EXPECT_EQ(CharacterSystem::Instance()->GetCardCount("crossbowman"), 3);
    EXPECT_TRUE(ChestManager::Instance()->GetChestDatas().empty());
    // The card can still be tapped after its chest is gone, because the row is refreshed only when
    // the window closes. The unchanged gold shows the rewards aren't paid again.
    Tap(card);
    EXPECT_EQ(Gold(), goldBefore + 40) << "a second tap opens nothing";

    // Dealing: the counter counts down; the crossbowman is a new hero.
    ASSERT_TRUE(RunUntil([&] { return window->ReadyForNextCard(); }, 600));
    ASSERT_EQ(window->CardPool().size(), 2u);
    // The count includes the card on show: "2" with the first card up, "1" with the second, "0"
    // once both have been dealt.
    EXPECT_EQ(window->remainingRewardCountText->text(), "2");
    EXPECT_FALSE(window->CardPool()[0]->isNew);
    // The pool keeps the order of the rewards, gold first and the hero second, and only the hero
    // can be new.
    EXPECT_TRUE(window->CardPool()[1]->isNew);
    EXPECT_EQ(window->CardPool()[0]->detailedInfoReferences.amountText->text(), "x40");
    TapScreen();
    EXPECT_FALSE(window->ReadyForNextCard()) << "taps while a card moves in are ignored";
    ASSERT_TRUE(RunUntil([&] { return window->ReadyForNextCard(); }, 600));
    EXPECT_EQ(window->remainingRewardCountText->text(), "1");
    EXPECT_EQ(window->CurrentCard(), window->CardPool()[1]);
    EXPECT_TRUE(window->CurrentCard()->labelNew->gameObject().activeSelf());
    TapScreen();
    ASSERT_TRUE(RunUntil([&] { return window->collectButton->gameObject().activeInHierarchy(); }, 600));
    EXPECT_EQ(window->remainingRewardCountText->text(), "0");
    // The collect button shows while cards may still be on their way to their places, so the count
    // of placed cards needs this extra time.
    StepSeconds(1.5);
    EXPECT_EQ(window->PlacedCards().size(), 2u);

    Tap(*window->collectButton.Get());
    // Closing isn't instant; the window is looked for again after half a second.
    StepSeconds(0.5);
    EXPECT_EQ(OpenClaimWindow(), nullptr);
    EXPECT_EQ(row.DisplayingCards().size(), 0u) << "closing the window refreshes the row";
    EXPECT_EQ(row.DisplayingSlots().size(), 3u);
}

TEST_F(ProgressionScreensTest, ALongWaitOffersTheSpeedUpUntilHalfAMinuteIsLeft) {
    Open();
    ChestManagerEntity& entity = ChestManager::Instance()->GetEntity();
    entity.expeditionChestIndex = 3; // past the scripted chests: a drawn chest of 30 minutes
    GainChest("small_chest");
    ChestCard& card = *scene->chestRow->DisplayingCards()[0];
    StepFrames(2);
    EXPECT_TRUE(card.speedUpGroup->activeSelf());
    EXPECT_EQ(card.timeText->text(), "30min 0s");
    // 1800 - 30 = 1770 seconds leave exactly 30, and at that limit the speed-up is already
    // withdrawn.
    SkipTime(30 * 60 - 30);
    StepFrames(2);
    EXPECT_FALSE(card.speedUpGroup->activeSelf());
    // 1770 + 31 = 1801 seconds in all, one past the waiting time.
    SkipTime(31);
    StepFrames(2);
    EXPECT_TRUE(card.ReadyToOpen());
    StepFrames(3);
    EXPECT_FALSE(HasHand(&card)) << "the tap hand is only for the first scripted chests";
}

TEST_F(ProgressionScreensTest, AChestWonInARunStaysHiddenUntilItsFlightLandsThenRisesIntoPlace) {
    Open();
    ChestManager* chests = ChestManager::Instance();
    // Asks the manager directly and leaves the chest marked as waiting for its animation. The
    // chest index is still at its start, so this is the scripted one-minute chest although a small
    // chest is named.
    chests->GainRandomChest("small_chest");
    // The newest chest is the last in the list; its id is needed to clear the mark later.
    const std::string id = chests->GetChestDatas().back().id;
    scene->chestRow->DisplayChestCards();
    ChestCard& card = *scene->chestRow->DisplayingCards()[0];
    EXPECT_FALSE(card.chestImage->gameObject().activeSelf()) << "waiting for its fly-in";
    EXPECT_FALSE(card.timeGroup->gameObject().activeSelf());

    // The waiting mark is cleared before the animation starts, in that order, as the mark is what
    // keeps the picture and the countdown hidden.
    chests->RemoveWaitingForAnimation(id);
    card.AnimateChestFlyToSlot();
    EXPECT_TRUE(card.chestImage->gameObject().activeSelf());
    // The picture is switched on fully transparent, then fades in as it rises to its resting
    // height of zero, all within the 0.6 seconds stepped below.
    EXPECT_FLOAT_EQ(card.chestImage->color().a, 0.0f);
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(card.chestImage->color().a, 1.0f);
    EXPECT_FLOAT_EQ(Engine::RectTransform::Of(card.chestImage->gameObject())->anchoredPosition().y, 0.0f);
    EXPECT_TRUE(card.timeGroup->gameObject().activeSelf()) << "the landing gives the card its countdown";
    EXPECT_EQ(card.timeText->text(), "1min 0s");
}

TEST_F(ProgressionScreensTest, AnEmptySlotLeadsToTheStoreOnceTheStoreIsUnlocked) {
    Open();
    ChestSlot& slot = *scene->chestRow->DisplayingSlots()[0];
    Tap(slot);
    EXPECT_EQ(scene->LastRequest(), MenuScreenSwitch::Screen::Main) << "the store is still locked";
    FeatureSystem& features = *FeatureSystem::Instance();
    // UnlockFeature takes a configuration, not a feature type, so the store's entry is searched
    // for first.
    for (const FeatureConfig* config : features.FeatureConfigs())
        if (config->featureType == FeatureConfig::FeatureType::Store) features.UnlockFeature(config);
    // Without this check a missing store entry would look like a fault of the slot.
    ASSERT_TRUE(features.IsUnlocked(FeatureConfig::FeatureType::Store));
    // The same slot object is tapped again with no refresh of the row, so it has to notice the
    // unlocked store by itself.
    Tap(slot);
    EXPECT_EQ(scene->LastRequest(), MenuScreenSwitch::Screen::Store);
}

// A chest whose configuration is gone shows no picture but still counts down and opens; the
// claim window then closes itself, and the rewards stay paid.
TEST_F(ProgressionScreensTest, AChestWithoutAConfigurationStillOpensAndItsWindowCloses) {
    Open();
    ChestData chest;
    chest.id = "lost-chest";
    chest.chestId = "vanished_chest";
    // Built by hand with a 20-second wait from the test's own clock, which makes the countdown
    // text below exact.
    chest.unlockTime = now + Engine::TimeSpan::FromSeconds(20);
    chest.rewardDatas = std::vector<RewardData>{{"gold", std::nullopt, 15}};
    ChestManager::Instance()->AddChest(chest);
    // Clears the waiting mark before the row is built; otherwise the card would stay hidden until
    // a fly-in.
    ChestManager::Instance()->RemoveWaitingForAnimation(chest.id);
    scene->chestRow->DisplayChestCards();
    ChestCard& card = *scene->chestRow->DisplayingCards()[0];
    EXPECT_EQ(card.timeText->text(), "20s");
    SkipTime(21);
    // Several frames are run so that a warning repeated on each step would raise the count above
    // one.
    StepFrames(5);
    EXPECT_EQ(card.timeText->text(), "Ready");
    EXPECT_EQ(logs->Count("no reward configuration for the chest 'vanished_chest'"), 1) << "said once, not every step";
    const int gold = Gold();
    Tap(card);
    // Payment doesn't depend on the window: the 15 gold arrives although the window finds no
    // configuration and gives up.
    EXPECT_EQ(Gold(), gold + 15);
    EXPECT_TRUE(logs->Contains("RewardConfig null!"));
    StepSeconds(0.5);
    EXPECT_EQ(OpenClaimWindow(), nullptr);
    EXPECT_EQ(scene->chestRow->DisplayingSlots().size(), 3u) << "the row is rebuilt";
}

// Rewards the window cannot show (no configuration, or a configuration whose card template is
// unknown) are left out with a warning; the others are dealt and the window still closes.
TEST_F(ProgressionScreensTest, RewardsWithoutACardAreSkippedAndTheWindowStillCloses) {
    Open();
    // A copy, so the broken entry never reaches the shared database.
    RewardConfigs configs = *RewardSystem::Instance()->rewardConfigs;
    RewardConfig broken;
    broken.Id = "trinket";
    broken.Title = "Trinket";
    broken.cardTemplate = "NoSuchCard";
    configs.rewardConfigs.push_back(broken);
    // The system now points at a local object. The last line of the test points it back at the
    // database's configurations, which has to happen before the copy goes out of scope.
    RewardSystem::Instance()->rewardConfigs = &configs;

    ChestData chest;
    chest.id = "test-chest";
    chest.chestId = "small_chest";
    // Gold and the ingredient can be shown, "mystery" has no configuration and "trinket" names an
    // unknown template, so two of the four rewards become cards.
    const std::vector<RewardData> rewards{
        {"gold", std::nullopt, 10}, {"mystery", std::nullopt, 1}, {"trinket", std::nullopt, 2}, {"ingredient", "red_herb", 2}};
    auto* window = Tovane::BaseServices::TovaneServices::WindowService()->Create<ClaimRewardWindow>(ClaimRewardWindow::WindowId);
    ASSERT_NE(window, nullptr);
    window->Show();
    window->Init(&chest, &rewards);
    ASSERT_TRUE(RunUntil([&] { return window->ReadyForNextCard(); }, 600));
    ASSERT_EQ(window->CardPool().size(), 2u);
    EXPECT_EQ(window->remainingRewardCountText->text(), "2");
    // The ingredient is fourth in the list but second in the pool: skipped rewards leave no gap.
    // Its name and picture come from the second field, "red_herb".
    EXPECT_EQ(window->CardPool()[1]->detailedInfoReferences.nameText->text(), "Red Herb");
    EXPECT_EQ(window->CardPool()[1]->rewardImage->sprite(), "ingredient_red_herb");
    EXPECT_TRUE(logs->Contains("no reward configuration for 'mystery'"));
    EXPECT_TRUE(logs->Contains("no card template 'NoSuchCard'"));
    DealAll(*window);
    ASSERT_TRUE(RunUntil([&] { return window->collectButton->gameObject().activeInHierarchy(); }, 600));
    Tap(*window->collectButton.Get());
    StepSeconds(0.5);
    EXPECT_EQ(OpenClaimWindow(), nullptr);
    RewardSystem::Instance()->rewardConfigs = &ConfigDatabase::Game().GetRewardConfigs();
}

TEST_F(ProgressionScreensTest, ClosingTheWindowWhileTheCardsAreLaidOutStopsTheLayout) {
    Open();
    ChestData chest;
    chest.id = "test-chest";
    chest.chestId = "small_chest";
    // Four rewards give the layout enough cards to be caught with some not yet placed.
    const std::vector<RewardData> rewards(4, RewardData{"gold", std::nullopt, 5});
    auto* window = Tovane::BaseServices::TovaneServices::WindowService()->Create<ClaimRewardWindow>(ClaimRewardWindow::WindowId);
    ASSERT_NE(window, nullptr);
    window->Show();
    window->Init(&chest, &rewards);
    DealAll(*window);
    ASSERT_TRUE(RunUntil([&] { return window->collectButton->gameObject().activeInHierarchy(); }, 600));
    // Keeps track of the window while it may be destroyed: the handle then gives null, where the
    // plain pointer would dangle.
    Engine::Handle<ClaimRewardWindow> handle(window);
    StepFrames(2);
    Tap(*window->collectButton.Get(), 2);
    ASSERT_TRUE(handle.Get() == nullptr || handle->IsClosed());
    // A window already destroyed counts as zero placed cards, so the comparison with four works in
    // both cases.
    const std::size_t placed = handle.Get() != nullptr ? handle->PlacedCards().size() : 0;
    EXPECT_LT(placed, rewards.size());
    // Long enough for a layout that was still running to touch the closed window.
    StepSeconds(1.0);
    EXPECT_EQ(handle.Get(), nullptr) << "the window and its cards are gone";
}

TEST_F(ProgressionScreensTest, UnusableChestDataClosesTheWindowWithItsError) {
    Open();
    // One row for each way Init can be misused: an empty chest becomes a null chest pointer and
    // withRewards false a null reward list.
    struct Case {
        const char* name;
        std::optional<ChestData> chest;
        bool withRewards;
        const char* error;
    };
    ChestData unknown;
    unknown.chestId = "no_such_reward";
    const std::vector<Case> cases{{"no chest", std::nullopt, true, "ChestData veya chestId null!"},
                                  {"no rewards", unknown, false, "Rewards listesi null!"},
                                  {"no configuration", unknown, true, "RewardConfig null!"}};
    const std::vector<RewardData> rewards{{"gold", std::nullopt, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* window =
            Tovane::BaseServices::TovaneServices::WindowService()->Create<ClaimRewardWindow>(ClaimRewardWindow::WindowId);
        ASSERT_NE(window, nullptr);
        window->Show();
        window->Init(c.chest ? &*c.chest : nullptr, c.withRewards ? &rewards : nullptr);
        EXPECT_TRUE(logs->Contains(c.error));
        // The window closes within Init itself, before a frame is stepped. The half second below
        // then lets it disappear, so the next case starts without a leftover window.
        EXPECT_TRUE(window->IsClosed());
        StepSeconds(0.5);
        EXPECT_EQ(OpenClaimWindow(), nullptr);
    }
}

} // namespace
