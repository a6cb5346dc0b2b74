#pragma once
// The menu scene opened the way the game opens it (the base scene, then the menu by the scene
// service), on the 540x960 portrait screen, with scripted touches through the real input stage.
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "BaseScripts/Runtime/CurrencyService/ICurrencyService.h"
#include "BaseScripts/Runtime/SaveService/ISaveService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/core/Core.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/ui/RectTransform.h"
#include "game/mainmenu/MenuScene.h"
#include "game/mainmenu/MenuUIController.h"
#include "game/progression/RewardSystem.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/EngineFixture.h"

namespace MenuTests {

class MenuFixture : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        input = std::make_unique<Engine::InputSystem>(&source);
    }
    void TearDown() override {
        popupTurns = {};
        input.reset();
        Engine::LaunchOptions::startScene.clear();
        EngineFixture::TearDown();
    }

    static Tovane::BaseServices::CurrencyServices::ICurrencyService& Currency() {
        return *Tovane::BaseServices::TovaneServices::CurrencyService();
    }

    // The base scene, then the menu; `beforeMenu` runs once the services exist, before the menu
    // reads the last run's rewards.
    void OpenMenu(const std::function<void()>& beforeMenu = {}) {
        Quellor::Game::GameScenes::RegisterAll();
        Engine::LaunchOptions::startScene = Quellor::Game::MenuScene::SceneName;
        Engine::SceneManager::LoadScene(Quellor::Game::GameScenes::BaseSceneIndex);
        ASSERT_TRUE(RunUntil([] { return Tovane::BaseServices::TovaneServices::CurrencyService() != nullptr; }, 30));
        if (beforeMenu) beforeMenu();
        ASSERT_TRUE(RunUntil([] { return Engine::FindObjectOfType<Quellor::Game::MenuUIController>() != nullptr; }, 60));
        menu = Engine::FindObjectOfType<Quellor::Game::MenuUIController>();
        popupTurns = menu->OnPopupTurn.Subscribe([this] { ++popups; });
        StepFrames(2);
    }

    // The first object of that name with a rectangle, or null.
    static Engine::RectTransform* Find(const std::string& name) {
        for (Engine::RectTransform* rect : Engine::FindObjectsOfType<Engine::RectTransform>(true))
            if (rect->gameObject().name == name) return rect;
        return nullptr;
    }

    // A finger down and up at the middle of the named object's rectangle on screen.
    void Tap(const std::string& name) {
        Engine::RectTransform* rect = Find(name);
        ASSERT_NE(rect, nullptr) << name;
        const Engine::Vector2 at = rect->ScreenRect().center();
        source.Touch(0, at);
        source.NextFrame();
        source.Release(0);
        StepFrames(3);
    }

    // Past the arrival's frame wait, its one-second pause and the flights.
    void SettleArrival() { StepSeconds(6.0); }

    Engine::ScriptedInputSource source;
    std::unique_ptr<Engine::InputSystem> input;
    Quellor::Game::MenuUIController* menu = nullptr;
    Engine::Subscription popupTurns;
    int popups = 0;
};

} // namespace MenuTests
