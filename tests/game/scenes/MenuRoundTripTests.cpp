// The way between the menu and the battle scene as a player takes it: a new player starts in the
// first level, plays it to its end, comes back to the menu and watches the rewards fly into the
// bars; the next start opens the menu, whose play button, tapped, leads into the next level.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "BaseScripts/Runtime/WindowService/Window.h"

#include "BaseScripts/Runtime/WindowService/IWindowService.h"

#include "engine/ui/Button.h"

#include "BaseScripts/Runtime/CurrencyService/ICurrencyService.h"
#include "BaseScripts/Runtime/LevelService/ILevelService.h"
#include "BaseScripts/Runtime/SceneService/ISceneService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/text/Format.h"
#include "engine/ui/RectTransform.h"
#include "game/expedition/ExpeditionManager.h"
#include "game/mainmenu/CurrencyBar.h"
#include "game/mainmenu/MenuUIController.h"
#include "game/mainmenu/PlayButton.h"
#include "game/menu/ButtonManager.h"
#include "game/progression/RewardSystem.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/EngineFixture.h"
#include "tools/player/ScriptedPlayer.h"

namespace {

using namespace Quellor::Game;
using Tovane::BaseServices::TovaneServices;

class MenuRoundTripTests : public TestSupport::EngineFixture {
protected:
    static int RewardOf(const std::vector<RewardData>& rewards, const char* id) {
        int total = 0;
        for (const RewardData& r : rewards)
            if (r.RewardId == id) total += r.Count;
        return total;
    }
    static CurrencyBar* Bar(const std::string& currency) {
        for (CurrencyBar* bar : Engine::FindObjectsOfType<CurrencyBar>())
            if (bar->CurrencyName() == currency) return bar;
        return nullptr;
    }
};

TEST_F(MenuRoundTripTests, AWonFirstLevelPaysIntoTheMenuBarsAndThePlayButtonLeadsOn) {
    // A new player: the first scene is the first level.
    TestSupport::ScriptedPlayer player(App());
    ASSERT_TRUE(player.Open()) << player.Stall();
    ASSERT_EQ(Engine::FindObjectOfType<MenuUIController>(), nullptr);
    ASSERT_TRUE(player.PlayToEnd()) << player.Stall();
    ASSERT_GT(player.Run().PlayerHealth(), 0) << "the scripted player wins the first level";
    const std::vector<RewardData> rewards = *RewardSystem::Instance()->CollectedExpeditionRewardDatas();
    const int gold = RewardOf(rewards, "gold"), exp = RewardOf(rewards, "exp");
    ASSERT_GT(gold, 0);
    ASSERT_GT(exp, 0);
    auto& currency = *TovaneServices::CurrencyService();
    const int goldBalance = currency.GetCurrency("gold"), expBalance = currency.GetCurrency("exp");

    // The combat-end screen's way out.
    TovaneServices::SceneService()->LoadMenuScene().Forget();
    ASSERT_TRUE(RunUntil([] { return Engine::FindObjectOfType<MenuUIController>() != nullptr; }, 300));
    ASSERT_TRUE(RunUntil([&] { return currency.GetCurrencyForUI("gold") < goldBalance; }, 60)) << "the coins start flying";
    EXPECT_TRUE(ButtonManager::isAllDisabled());
    ASSERT_TRUE(RunUntil([&] { return currency.GetCurrencyForUI("gold") == goldBalance; }, 900));
    ASSERT_TRUE(RunUntil([&] { return currency.GetCurrencyForUI("exp") == expBalance; }, 900));
    StepSeconds(1.5);
    EXPECT_EQ(Bar("gold")->currencyText->text(), Engine::ToString(goldBalance, "N0"));
    EXPECT_EQ(currency.GetCurrency("gold"), gold) << "a new player's gold is the run's";
    EXPECT_EQ(currency.GetCurrency("exp"), exp);
    EXPECT_FALSE(ButtonManager::isAllDisabled());

    // The next start goes to the menu, and its play button, tapped, into the next level.
    RestartApplication();
    Engine::ScriptedInputSource source;
    Engine::InputSystem input(&source);
    GameScenes::RegisterAll();
    Engine::SceneManager::LoadScene(GameScenes::BaseSceneIndex);
    ASSERT_TRUE(RunUntil([] { return Engine::FindObjectOfType<PlayButton>() != nullptr; }, 300))
        << "a returning player starts in the menu";
    EXPECT_EQ(ExpeditionManager::Instance(), nullptr);
    StepSeconds(2.0);
    const int level = TovaneServices::LevelService()->GetCurrentLevelIndex();
    EXPECT_EQ(level, 1);
    // The second visit offers the player name window; the player closes it first.
    Tovane::BaseServices::Windows::Window* popup = nullptr;
    if (TovaneServices::WindowService()->IsWindowOpen("username_window", popup))
        for (Engine::Button* button : popup->gameObject().GetComponentsInChildren<Engine::Button>())
            if (button->gameObject().name == "CloseButton") {
                source.Touch(0, Engine::RectTransform::Of(button->gameObject())->ScreenRect().center());
                source.NextFrame();
                source.Release(0);
                StepSeconds(1.0); // the window and its buttons are gone after this
                break;
            }
    auto* play = Engine::FindObjectOfType<PlayButton>();
    const Engine::Vector2 at = Engine::RectTransform::Of(play->gameObject())->ScreenRect().center();
    source.Touch(0, at);
    source.NextFrame();
    source.Release(0);
    ASSERT_TRUE(RunUntil([] { return ExpeditionManager::Instance() != nullptr; }, 300));
    EXPECT_EQ(TovaneServices::LevelService()->ActiveLevelIndex(), level);
}

} // namespace
