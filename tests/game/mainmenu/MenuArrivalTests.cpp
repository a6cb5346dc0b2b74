// The menu's arrival: the last run's gold, experience, chests and cups fly from the play button to
// their places, the bars end on the balances, and a failure or a tiny reward loses nothing.
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/ProviderSlot.h"
#include "engine/text/Format.h"
#include "game/mainmenu/CurrencyBar.h"
#include "game/mainmenu/LeagueTabButton.h"
#include "game/mainmenu/LevelUpWindow.h"
#include "game/mainmenu/PlayerLevelBar.h"
#include "game/menu/ButtonManager.h"
#include "game/online/LeaderboardSystem.h"
#include "game/online/PlayerDataService.h"
#include "game/progression/ChestManager.h"
#include "game/progression/IChestCardRow.h"
#include "game/progression/PlayerLevelSystem.h"
#include "tests/game/mainmenu/MenuFixture.h"

namespace {

using namespace Quellor::Game;
using MenuTests::MenuFixture;

// Stands in for the chest row: one card for every chest, and a record of the landings.
class FakeChestRow : public Engine::Component, public IChestCardRow {
public:
    // Ids in landing order. A chest that landed twice would be in here twice, so the size counts
    // landings rather than chests.
    std::vector<std::string> landed;
    // Registers this component as the chest row through its interface, so the arrival can find it
    // without knowing the concrete type. OnDestroy() withdraws it, which keeps the slot from
    // pointing at a destroyed row.
    void Awake() override { Engine::ProviderSlot<IChestCardRow>::Provide(*this, *this); }
    void OnDestroy() override { Engine::ProviderSlot<IChestCardRow>::Withdraw(*this); }
    // The same transform for any id, so a flight has a target whatever the chest is called.
    Engine::Transform* FindChestCard(const std::string&) override { return &transform(); }
    void AnimateChestFlyToSlot(const std::string& id) override { landed.push_back(id); }
};

// A typical test pays a run in the lambda given to OpenMenu(), lets the arrival play out and
// compares three readings: Stored() is the balance, Displayed() the amount meant for the UI, which
// lags while rewards fly, and Shown() the text on the bar.
class MenuArrivalTests : public MenuFixture {
protected:
    // What the battle scene leaves behind after a run with lives left: paid, and kept to show.
    static void PaidRun(const std::vector<RewardData>& rewards) {
        // Pays first, then keeps the same list for the menu to play back: the balance is complete
        // before anything flies, and the arrival only moves the display.
        RewardSystem::Instance()->ClaimRewards(rewards);
        RewardSystem::Instance()->SetCollectedExpeditionRewardDatas(rewards);
    }
    static CurrencyBar* Bar(const std::string& currency) {
        for (CurrencyBar* bar : Engine::FindObjectsOfType<CurrencyBar>())
            if (bar->CurrencyName() == currency) return bar;
        return nullptr;
    }
    static std::string Shown(const std::string& currency) { return Bar(currency)->currencyText->text(); }
    static int Displayed(const std::string& currency) { return Currency().GetCurrencyForUI(currency); }
    static int Stored(const std::string& currency) { return Currency().GetCurrency(currency); }
};

TEST_F(MenuArrivalTests, TheRunsGoldAndExperienceFlyIntoTheBarsAndEndOnTheBalances) {
    OpenMenu([] { PaidRun({{"gold", std::nullopt, 50}, {"exp", std::nullopt, 42}}); });
    StepFrames(10);
    // In flight: the bars start from the balances before the run and the buttons are off.
    EXPECT_LT(Displayed("gold"), 50);
    EXPECT_LT(Displayed("exp"), 42);
    EXPECT_TRUE(ButtonManager::isAllDisabled());
    SettleArrival();
    EXPECT_EQ(Stored("gold"), 50);
    EXPECT_EQ(Displayed("gold"), 50);
    EXPECT_EQ(Shown("gold"), "50");
    EXPECT_EQ(Displayed("exp"), 42);
    const PlayerLevelBar* level = Engine::FindObjectOfType<PlayerLevelBar>();
    EXPECT_EQ(level->levelText->text(), "Level 1");
    EXPECT_FLOAT_EQ(level->progressBar->value(), PlayerLevelSystem::Instance()->GetLevelProgress(42));
    EXPECT_FALSE(ButtonManager::isAllDisabled());
    EXPECT_EQ(popups, 1) << "the popup is offered once the experience has landed";
    // The list is emptied once shown; left in place, it could be played again on the next visit.
    EXPECT_TRUE(RewardSystem::Instance()->CollectedExpeditionRewardDatas()->empty());
}

class SmallExperience : public MenuArrivalTests, public ::testing::WithParamInterface<int> {};

// Below 4 experience no particle flies: the amount still lands at once and the popup follows.
TEST_P(SmallExperience, StillLandsAndOffersThePopup) {
    const int exp = GetParam();
    OpenMenu([exp] { PaidRun({{"exp", std::nullopt, exp}}); });
    SettleArrival();
    EXPECT_EQ(Displayed("exp"), exp);
    EXPECT_EQ(Stored("exp"), exp);
    EXPECT_EQ(popups, 1);
}

// 1 and 3 lie below the smallest amount that sends a particle, 4 is the first that does, and 7
// lies past it.
INSTANTIATE_TEST_SUITE_P(MenuArrival, SmallExperience, ::testing::Values(1, 3, 4, 7));

TEST_F(MenuArrivalTests, ALevelRiseOpensTheLevelUpWindowInsteadOfAPopup) {
    // The level system remembers the level the player saw 5 frames after it starts, before the run.
    OpenMenu([this] {
        // One frame more than those five: paid any sooner, the 120 experience would already count
        // in the remembered level, and no rise would be seen.
        StepFrames(6);
        PaidRun({{"exp", std::nullopt, 120}});
    });
    ASSERT_TRUE(RunUntil([] { return PlayerLevelSystem::Instance()->LevelUpWindow() != nullptr; }, 900));
    EXPECT_EQ(popups, 0);
    EXPECT_EQ(Engine::FindObjectOfType<PlayerLevelBar>()->levelText->text(), "Level 2");

    auto* window = dynamic_cast<LevelUpWindow*>(PlayerLevelSystem::Instance()->LevelUpWindow());
    ASSERT_NE(window, nullptr);
    const Engine::Handle<LevelUpWindow> handle(window);
    Tap("MenuCanvas");
    EXPECT_NE(handle.Get(), nullptr) << "a tap while it counts up is ignored";
    EXPECT_TRUE(ButtonManager::isAllDisabled());
    ASSERT_TRUE(RunUntil([&] { return !handle->IsAnimating(); }, 600));
    EXPECT_EQ(handle->levelText->text(), "2");
    // Recipes, then items, then features: the heroes come last.
    ASSERT_FALSE(handle->FeatureSlots().empty());
    EXPECT_EQ(handle->FeatureSlots().back()->Title()->text(), "Heroes");
    EXPECT_EQ(handle->FeatureSlots().back()->Type(), FeatureSlot::FeatureType::Feature);
    // The counting has ended, so the same tap now closes the window.
    Tap("MenuCanvas");
    ASSERT_TRUE(RunUntil([&] { return handle.Get() == nullptr; }, 120));
    StepSeconds(0.6);
    EXPECT_FALSE(ButtonManager::isAllDisabled()) << "the buttons come back after the window";
}

TEST_F(MenuArrivalTests, WithoutALevelBarTheExperienceIsNotHeldBack) {
    OpenMenu([] { PaidRun({{"exp", std::nullopt, 40}, {"gold", std::nullopt, 30}}); });
    // Removed after the run is paid but before the arrival reaches the experience, so the flight
    // finds no bar.
    Engine::DestroyImmediate(&Engine::FindObjectOfType<PlayerLevelBar>()->gameObject());
    SettleArrival();
    EXPECT_TRUE(logs->Contains("Error while processing rewards: there is no player level bar"));
    // Lowering the offset by 40 with nothing left to fly would leave the display at 40 - 40 = 0.
    EXPECT_EQ(Displayed("exp"), 40) << "the bar's display offset was never lowered";
    EXPECT_EQ(Displayed("gold"), 30) << "the gold still flew";
    EXPECT_FALSE(ButtonManager::isAllDisabled());
    EXPECT_EQ(popups, 0) << "a visit with a failure offers no popup";
}

TEST_F(MenuArrivalTests, AFailedGoldFlightDoesNotSkipTheChestThatFollows) {
    OpenMenu([] {
        Engine::GameObject::Create("ChestRow").AddComponent<FakeChestRow>();
        PaidRun({{"gold", std::nullopt, 25}, {"small_chest", std::nullopt, 1}});
    });
    ASSERT_EQ(ChestManager::Instance()->WaitingChestAnimations().Size(), 1u);
    Engine::DestroyImmediate(&Bar("gold")->gameObject());
    SettleArrival();
    EXPECT_TRUE(logs->Contains("Error while processing rewards: there is no active gold bar"));
    // The gold is shown in full although its flight failed: no amount stays held back.
    EXPECT_EQ(Displayed("gold"), 25);
    EXPECT_EQ(Engine::FindObjectOfType<FakeChestRow>()->landed.size(), 1u);
    EXPECT_TRUE(ChestManager::Instance()->WaitingChestAnimations().IsEmpty());
    EXPECT_FALSE(ButtonManager::isAllDisabled());
}

TEST_F(MenuArrivalTests, AChestWithoutARowStaysWaitingAndTheFirstMenuFliesNothing) {
    OpenMenu([] { PaidRun({{"small_chest", std::nullopt, 1}}); });
    SettleArrival();
    EXPECT_TRUE(logs->Contains("ChestCardsController not found in the scene."));
    EXPECT_EQ(ChestManager::Instance()->WaitingChestAnimations().Size(), 1u);
    // A missing chest row does not count as a failure of the visit: the popup still comes, unlike
    // in the case of the missing level bar.
    EXPECT_EQ(popups, 1);
}

TEST_F(MenuArrivalTests, AHiddenGoldBarShowsForTheFlightAndHidesWhenTheLastCoinLands) {
    OpenMenu([] { PaidRun({{"gold", std::nullopt, 12}}); });
    CurrencyBar* gold = Bar("gold");
    gold->isHidden = true;
    // The hidden state is taken up when the bar is enabled, so the flag is set first and the bar
    // then switched off and on.
    gold->SetEnabled(false);
    gold->SetEnabled(true);
    ASSERT_TRUE(gold->IsCurrentlyHidden());
    EXPECT_EQ(gold->canvasGroup->alpha, 0.0f);
    ASSERT_TRUE(RunUntil([&] { return !gold->IsCurrentlyHidden(); }, 60)) << "shown when the coins set off";
    ASSERT_TRUE(RunUntil([&] { return Displayed("gold") == 12; }, 600));
    // Checked in the very frame the display reaches 12, with no step in between, so the hiding
    // cannot lag behind the last coin.
    EXPECT_TRUE(gold->IsCurrentlyHidden()) << "hidden again with the last coin";
}

TEST_F(MenuArrivalTests, ABarFollowsOnlyItsOwnCurrencyAndShowsThousands) {
    OpenMenu();
    CurrencyBar* gold = Bar("gold");
    Currency().ModifyCurrency("gold", 12345, false);
    EXPECT_EQ(Shown("gold"), "12,345");
    Currency().ModifyCurrency("gem", 7, false);
    EXPECT_EQ(Shown("gold"), "12,345");
    EXPECT_EQ(Shown("gem"), "7");
    // A bar enabled while coins are under way starts from the balance, then follows the display.
    Currency().AddFakeCurrency("gold", -45);
    gold->SetEnabled(false);
    gold->SetEnabled(true);
    // The offset makes the display 12,345 - 45 = 12,300, but enabling reads the stored balance.
    EXPECT_EQ(Shown("gold"), "12,345");
    Currency().AddFakeCurrency("gold", 1);
    // The next change of the offset brings the bar back to the display: 12,345 - 45 + 1 = 12,301.
    EXPECT_EQ(Shown("gold"), "12,301");
}

TEST_F(MenuArrivalTests, NoRunYetOffersThePopupAtOnceAndLeavesTheButtonsOn) {
    OpenMenu();
    StepFrames(12);
    EXPECT_EQ(popups, 1);
    EXPECT_FALSE(ButtonManager::isAllDisabled());
    EXPECT_EQ(Shown("gold"), "0");
}

TEST_F(MenuArrivalTests, OnlyCupsWonAreHeldBackFromTheLeagueCountUntilTheyLand) {
    OpenMenu();
    PlayerDataService* profiles = PlayerDataService::Instance();
    // The guest sign-in and the profile's read finish on the wall clock.
    for (int i = 0; i < 4000 && profiles->PlayerData() == nullptr; ++i) {
        // Frames alone could run out before the answer arrives; with a sleep of at least 1 ms
        // each, 4000 rounds give it four seconds or more.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        StepFrames(1);
    }
    ASSERT_NE(profiles->PlayerData(), nullptr) << "the guest profile loads";
    profiles->UpdatePlayerCups(20);
    LeaderboardSystem* leagues = LeaderboardSystem::Instance();
    LeagueTabButton* button = Engine::FindObjectOfType<LeagueTabButton>();
    struct Case {
        int collected, shown;
    };
    // With 20 cups stored, 5 won show as 20 - 5 = 15 until they land. A loss of 8 is not held
    // back, since 20 + 8 = 28 would show more than the player has; 0 changes nothing.
    for (const Case c : {Case{5, 15}, Case{-8, 20}, Case{0, 20}}) {
        SCOPED_TRACE(c.collected);
        leagues->CollectedCup = c.collected;
        button->UpdateCup(false);
        EXPECT_EQ(button->cupText->text(), std::to_string(c.shown));
    }
    leagues->CollectedCup = 5;
    // The text still reads 20 from the last case, so the result comes from the held-back count:
    // one of the 5 has landed, which gives 20 - 4 = 16.
    button->Animate(-1);
    EXPECT_EQ(button->cupText->text(), "16") << "each landed cup goes onto the count";
}

} // namespace
