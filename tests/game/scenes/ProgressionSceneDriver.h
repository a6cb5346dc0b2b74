/*
 * Open chains a scripted touch source, an input system and a touch driver, then loads the scene
 * and waits until its managers exist; the other helpers use what it sets, so it must run first.
 * Two kinds of time are kept apart: frames advance through the base fixture, while the calendar
 * clock stands still until SkipTime moves it. TearDown takes back the launch scene and the clock,
 * which are process-wide.
 */
#pragma once
// Opens the progression test scene on the base scene, as `--scene progression_test` does, with a
// clock the test sets, and plays it as a player does: touches at the middle of the rectangles the
// layout gives the cards and buttons.
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "BaseScripts/Runtime/CurrencyService/ICurrencyService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "BaseScripts/Runtime/WindowService/IWindowService.h"
#include "engine/core/Core.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/json/DateTime.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/ui/RectTransform.h"
#include "game/mainmenu/ClaimRewardWindow.h"
#include "game/progression/CharacterSystem.h"
#include "game/progression/ChestManager.h"
#include "game/progression/RewardSystem.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/ProgressionTestScene.h"
#include "tests/support/TouchDriver.h"

namespace ProgressionTests {

using namespace Quellor::Game;

// Base must supply StepFrames, StepSeconds, RunUntil and TearDown. They are called through this->
// because names from a dependent base aren't found otherwise.
template <class Base>
class ProgressionSceneDriver : public Base {
protected:
    void Open() {
        now = Engine::DateTime(2026, 3, 1, 12, 0, 0, 0, Engine::DateTimeKind::Utc);
        // The clock reads the member at each call, so a later SkipTime takes effect at once; it
        // also captures this, so it must be reset before the fixture dies.
        Engine::DateTime::SetClockForTests([this] { return now; });
        input = std::make_unique<Engine::InputSystem>(&source);
        touch = std::make_unique<TestSupport::TouchDriver>(source, [this](int frames) { this->StepFrames(frames); });
        GameScenes::RegisterAll();
        Engine::LaunchOptions::startScene = ProgressionTestScene::SceneName;
        Engine::SceneManager::LoadScene(GameScenes::BaseSceneIndex);
        ASSERT_TRUE(this->RunUntil(
            [] {
                return ProgressionTestScene::Current() != nullptr && CharacterSystem::Instance() != nullptr &&
                       ChestManager::Instance() != nullptr;
            },
            600));
        scene = ProgressionTestScene::Current();
        // The chest row takes its chests a moment after it starts.
        this->StepSeconds(0.5);
    }

    // The touch driver and input system go before the base is torn down. The clock goes last, so
    // anything that asks for the time during teardown still gets the test's own.
    void TearDown() override {
        Engine::LaunchOptions::startScene.clear();
        touch.reset();
        input.reset();
        Base::TearDown();
        Engine::DateTime::ResetClock();
    }

    void Tap(const Engine::Component& c, int settle = 3) { touch->Tap(*Engine::RectTransform::Of(c.gameObject()), settle); }
    void TapScreen(int settle = 3) { touch->Tap(Engine::Vector2{270, 600}, settle); }
    // Moves the clock without stepping a frame; a test must step afterwards for the scene to
    // notice. SkipTime(3600) after Open gives 13:00.
    void SkipTime(double seconds) { now = now + Engine::TimeSpan::FromSeconds(seconds); }

    static int Gold() { return Tovane::BaseServices::TovaneServices::CurrencyService()->GetCurrency("gold"); }
    // Null when the window service is missing, the window is closed, or the open window is of
    // another type.
    static ClaimRewardWindow* OpenClaimWindow() {
        Tovane::BaseServices::Windows::Window* window = nullptr;
        auto* windows = Tovane::BaseServices::TovaneServices::WindowService();
        if (windows == nullptr || !windows->IsWindowOpen(ClaimRewardWindow::WindowId, window)) return nullptr;
        return dynamic_cast<ClaimRewardWindow*>(window);
    }
    // A chest won as a reward, shown at once as if its fly-in had landed.
    std::string GainChest(const std::string& rewardId = "small_chest") {
        ChestManager* chests = ChestManager::Instance();
        // The count before the gain proves that exactly one chest was added, which makes back()
        // below the new one.
        const std::size_t before = chests->GetChestDatas().size();
        chests->GainRandomChest(rewardId);
        EXPECT_EQ(chests->GetChestDatas().size(), before + 1);
        const std::string id = chests->GetChestDatas().back().id;
        // The waiting mark is removed before the row is drawn again, so the new chest is no longer
        // held back for its animation.
        chests->RemoveWaitingForAnimation(id);
        scene->chestRow->DisplayChestCards();
        return id;
    }

    Engine::DateTime now;
    // Declared before input and touch, which both refer to it, so it is destroyed after them.
    Engine::ScriptedInputSource source;
    std::unique_ptr<Engine::InputSystem> input;
    std::unique_ptr<TestSupport::TouchDriver> touch;
    ProgressionTestScene* scene = nullptr;
};

} // namespace ProgressionTests
