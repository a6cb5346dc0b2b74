// The menu's screens driven by touches at their layout positions: the screen bar's switches, the
// one-at-a-time guard in every way a switch can end, and the tab marks.
#include <stdexcept>

#include "engine/ui/Image.h"
#include "game/mainmenu/BaseScreen.h"
#include "game/progression/CharacterSystem.h"
#include "game/progression/FeatureSystem.h"
#include "game/progression/PlayerLevelSystem.h"
#include "tests/game/mainmenu/MenuFixture.h"

namespace {

using namespace Quellor::Game;
using ScreenType = MenuUIController::ScreenType;
using MenuTests::MenuFixture;

// The helpers ask the menu each time and keep nothing themselves. They need OpenMenu first, since
// the menu pointer is null until then.
class MenuScreenTests : public MenuFixture {
protected:
    ScreenType Current() const { return menu->CurrentScreenData()->ScreenType; }
    bool Shown(ScreenType type) const { return menu->GetScreen(type)->gameObject().activeSelf(); }
};

// A screen whose fade-in fails part-way.
class FailingScreen : public BaseScreen {
public:
    // Waiting a frame before the throw makes the fade fail after SwitchScreen has returned, while
    // the switch is under way, and not inside the call.
    Engine::Task<void> FadeIn() override {
        co_await Engine::NextFrame();
        throw std::runtime_error("the screen broke");
    }
};

TEST_F(MenuScreenTests, TheScreenBarSwitchesScreensAndMarksItsTab) {
    OpenMenu();
    ASSERT_EQ(Current(), ScreenType::Main);
    EXPECT_TRUE(Shown(ScreenType::Main));

    Tap("chests_tab");
    // Tap has already stepped three frames, so the switch has begun by now; before it began, this
    // condition would be true at once and prove nothing.
    ASSERT_TRUE(RunUntil([&] { return !menu->IsSwitching(); }, 120));
    EXPECT_EQ(Current(), ScreenType::ClaimReward);
    EXPECT_TRUE(Shown(ScreenType::ClaimReward));
    EXPECT_FALSE(Shown(ScreenType::Main)) << "the old screen is deactivated after its fade";
    EXPECT_EQ(Find("chests_tab")->gameObject().GetComponent<Engine::Image>()->sprite(), "tab_active");
    EXPECT_EQ(Find("battle_tab")->gameObject().GetComponent<Engine::Image>()->sprite(), "tab_passive");

    // The way back shows that a screen deactivated by an earlier switch is activated again.
    Tap("battle_tab");
    ASSERT_TRUE(RunUntil([&] { return !menu->IsSwitching(); }, 120));
    EXPECT_EQ(Current(), ScreenType::Main);
    EXPECT_TRUE(Shown(ScreenType::Main));
    EXPECT_FALSE(Shown(ScreenType::ClaimReward));
}

TEST_F(MenuScreenTests, LockedTabsTakeNoTouchUntilTheirFeatureOpens) {
    OpenMenu();
    Tap("store_tab");
    // No switch is expected, so there is no flag to wait on. A full second passes instead, so that
    // an unwanted switch would have time to show.
    StepSeconds(1.0);
    EXPECT_EQ(Current(), ScreenType::Main) << "the store opens at level 4";
    // The lock is searched for under this tab, because a search by name alone could find another
    // tab's lock.
    EXPECT_TRUE(Find("store_tab")->gameObject().transform().Find("Lock")->gameObject().activeSelf());
}

TEST_F(MenuScreenTests, TheHeroesTabOpensAtLevelTwoAndMarksNewlyFoundHeroes) {
    OpenMenu();
    Tap("heroes_tab");
    StepSeconds(1.0);
    EXPECT_EQ(Current(), ScreenType::Main) << "locked below level 2";
    EXPECT_FALSE(Find("NewHeroes")->gameObject().activeSelf());

    // Level 2 opens the heroes, and a hero found since shows the marker when the bar comes back.
    Currency().ModifyCurrency("exp", 100, false);
    // The experience must be added first: the level passed on is read from the level system here,
    // and would otherwise still be the old one.
    FeatureSystem::Instance()->OnPlayerLevelUp(PlayerLevelSystem::Instance()->GetCurrentPlayerLevel());
    CharacterSystem::Instance()->GainCharacterCard("forest_druid", 1);
    Engine::GameObject& tab = Find("heroes_tab")->gameObject();
    // Turning the tab off and on stands for leaving the bar and coming back, which is when the
    // marker is brought up to date.
    tab.SetActive(false);
    tab.SetActive(true);
    EXPECT_TRUE(Find("NewHeroes")->gameObject().activeSelf());
    Tap("heroes_tab");
    ASSERT_TRUE(RunUntil([&] { return !menu->IsSwitching(); }, 120));
    EXPECT_EQ(Current(), ScreenType::Character);
}

TEST_F(MenuScreenTests, ASwitchRunsAloneAndASwitchToTheShownScreenDoesNothing) {
    OpenMenu();
    int before = 0;
    // The subscription is held in a local so that it lasts for the whole test.
    auto counting = menu->BeforeScreenChanged.Subscribe([&](ScreenType) { ++before; });

    menu->SwitchScreen(ScreenType::Main).Forget(*menu);
    EXPECT_FALSE(menu->IsSwitching());
    EXPECT_EQ(before, 0) << "the shown screen is not faded out and in again";

    // Both requests are made with no frame between them, so the second meets a switch in progress.
    // The store's tab is locked at this level, yet the switch works: the lock stops touches on the
    // tab, not calls to SwitchScreen.
    menu->SwitchScreen(ScreenType::Store).Forget(*menu);
    menu->SwitchScreen(ScreenType::Potion).Forget(*menu);
    EXPECT_TRUE(menu->IsSwitching());
    ASSERT_TRUE(RunUntil([&] { return !menu->IsSwitching(); }, 120));
    EXPECT_EQ(Current(), ScreenType::Store) << "the second request was dropped";
    // One announcement for two requests: the dropped one is turned away before listeners hear of
    // it.
    EXPECT_EQ(before, 1);
    EXPECT_FALSE(Shown(ScreenType::Potion));
}

TEST_F(MenuScreenTests, TheGuardIsClearedWhenASwitchFailsIsUnlistedOrIsTornDown) {
    OpenMenu();
    // An unlisted screen: logged, nothing changes.
    menu->screens.erase(menu->screens.begin() + 2); // DetailedCharacter
    // The flag is read with no frame stepped, so an unlisted screen must be turned down within the
    // call.
    menu->SwitchScreen(ScreenType::DetailedCharacter).Forget(*menu);
    EXPECT_FALSE(menu->IsSwitching());
    EXPECT_EQ(Current(), ScreenType::Main);
    EXPECT_TRUE(logs->Contains("Error switching screen"));

    // A screen whose fade fails: logged, the shown screen stays the current one.
    auto& broken = Engine::GameObject::Create<Engine::RectTransform>("BrokenScreen").AddComponent<FailingScreen>();
    // The entries are taken by reference, so the menu's own list now leads to the failing screen.
    for (auto& entry : menu->screens)
        if (entry.ScreenType == ScreenType::Store) entry.Screen = &broken;
    menu->SwitchScreen(ScreenType::Store).Forget(*menu);
    ASSERT_TRUE(RunUntil([&] { return !menu->IsSwitching(); }, 120));
    EXPECT_EQ(Current(), ScreenType::Main);
    EXPECT_TRUE(logs->Contains("the screen broke"));

    // A switch whose owner goes: the task is torn down and the flag does not outlive it.
    menu->SwitchScreen(ScreenType::Potion).Forget(*menu);
    ASSERT_TRUE(menu->IsSwitching());
    // The handle yields null once the menu is destroyed, which the raw pointer could not tell. The
    // wait accepts either outcome, and the assert after it insists that the menu survived.
    Engine::Handle<MenuUIController> handle(menu);
    // The screen being switched to is destroyed in the middle of the switch, so its fade can no
    // longer finish normally.
    Engine::Destroy(&menu->GetScreen(ScreenType::Potion)->gameObject());
    ASSERT_TRUE(RunUntil([&] { return handle.Get() == nullptr || !handle->IsSwitching(); }, 120));
    ASSERT_NE(handle.Get(), nullptr);
    // A flag left set would drop this request and leave the current screen unchanged, so arriving
    // at the new screen proves that the guard was released.
    menu->SwitchScreen(ScreenType::ClaimReward).Forget(*menu);
    ASSERT_TRUE(RunUntil([&] { return !menu->IsSwitching(); }, 120));
    EXPECT_EQ(Current(), ScreenType::ClaimReward) << "the menu still switches afterwards";
}

} // namespace
