#pragma once
// The menu windows as the game runs them, over any engine fixture: the service locator with the
// game's window settings and a 540x960 window canvas, the event system, the settings manager, and
// the sign-in and profile services over an in-memory player store with the game's icon catalogue.
// Touches are scripted through the real input stage; positions are read from the layout.
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "BaseScripts/Runtime/AudioService/IAudioService.h"
#include "BaseScripts/Runtime/SaveService/ISaveService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "BaseScripts/Runtime/TovaneSettings.h"
#include "BaseScripts/Runtime/WindowService/IWindowService.h"
#include "BaseScripts/Runtime/WindowService/WindowCanvas.h"
#include "engine/cloud/CloudBackends.h"
#include "engine/core/Core.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/platform/AssetFiles.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/mainmenu/MenuAssets.h"
#include "game/mainmenu/MenuWindowPrefabs.h"
#include "game/mainmenu/SettingsManager.h"
#include "game/online/AuthService.h"
#include "game/online/PlayerDataService.h"
#include "tests/game/online/FakeDocumentStore.h"

namespace MainMenuTests {

template <class Base>
class MenuWindowsHarness : public Base {
protected:
    // Builds everything; the profile arrives only after SignIn().
    void StartMenu() {
        Quellor::Game::MenuWindowPrefabs::RegisterAll();
        auto settings = std::make_shared<Tovane::BaseServices::TovaneSettings>();
        std::string error;
        const std::string file = "settings/WindowServiceSettings.json";
        ASSERT_TRUE(Tovane::BaseServices::Windows::LoadWindowServiceSettings(Engine::AssetFiles::ReadJson(file), file,
                                                                             settings->windowServiceSettings, error))
            << error;
        this->LoadTestScene([settings](Engine::Scene&) {
            Engine::GameObject& services = Engine::GameObject::Create("Services");
            Engine::GameObject& windows = Engine::GameObject::Create<Engine::RectTransform>("Windows", &services.transform());
            windows.AddComponent<Engine::Canvas>().sortingOrder = 100;
            windows.AddComponent<Engine::CanvasScaler>().referenceResolution = {540.0f, 960.0f};
            windows.AddComponent<Tovane::BaseServices::Windows::WindowCanvas>();
            services.AddComponent<Tovane::BaseServices::TovaneServices>().settings = settings;
            Engine::GameObject::Create("EventSystem").AddComponent<Engine::EventSystem>();
        });
        this->StepFrames(1);
        ASSERT_NE(Windows(), nullptr);
        store = std::make_shared<OnlineTests::FakeDocumentStore>();
        Engine::CloudBackends::SetStore(store);
        Engine::CloudBackends::SetSignIn(nullptr);
        Engine::GameObject& online = Engine::GameObject::Create("Online");
        online.AddComponent<Quellor::Game::AuthService>();
        profiles = &online.AddComponent<Quellor::Game::PlayerDataService>();
        profiles->PlayerIcons = &Quellor::Game::MenuAssets::Game().playerIcons;
        settingsManager = &Engine::GameObject::Create("SettingsManager").AddComponent<Quellor::Game::SettingsManager>();
        this->StepFrames(2);
    }

    void StartInput() { input = std::make_unique<Engine::InputSystem>(&source); }
    void StopInput() { input.reset(); }

    // Signs in as a guest and waits for the new player's profile.
    void SignIn() {
        Quellor::Game::AuthService::Auth().LoginAsGuest().Forget();
        ASSERT_TRUE(WaitFor([&] { return profiles->PlayerData() != nullptr; }));
    }

    // Sign-in requests finish on the wall clock, frames on the virtual one: give them real time.
    bool WaitFor(const std::function<bool()>& condition, int maxFrames = 3000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::microseconds(500));
            this->StepFrames(1);
        }
        return condition();
    }

    // Opens a window by id as the game does, and lets its show animation finish.
    template <class W>
    W* Open(const char* id) {
        W* window = Windows()->template Create<W>(id, nullptr, false);
        if (window == nullptr) return nullptr;
        window->Show();
        this->StepFrames(30);
        return window;
    }

    // The centre of a control on the screen, where a finger would touch it.
    static Engine::Vector2 CentreOf(const Engine::Component& control) {
        return Engine::RectTransform::Of(control.gameObject())->ScreenRect().center();
    }
    static Engine::Vector2 PointIn(const Engine::Component& control, float u, float v) {
        const Engine::Rect r = Engine::RectTransform::Of(control.gameObject())->ScreenRect();
        return {r.xMin() + u * r.width, r.yMin() + v * r.height};
    }

    // A tap: touch down, then up a frame later, then a few frames for the handlers.
    void Tap(Engine::Vector2 at) {
        source.Touch(0, at);
        source.NextFrame();
        source.Release(0);
        this->StepFrames(4);
    }
    // Touch at `from`, move in steps to `to`, release.
    void Drag(Engine::Vector2 from, Engine::Vector2 to, int steps = 8) {
        source.Touch(0, from);
        for (int i = 1; i <= steps; ++i) {
            source.NextFrame();
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            source.Move(0, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        }
        source.NextFrame();
        source.Release(0);
        this->StepFrames(steps + 4);
    }

    static Tovane::BaseServices::Windows::IWindowService* Windows() {
        return Tovane::BaseServices::TovaneServices::WindowService();
    }
    static Tovane::BaseServices::SaveServices::ISaveService& Save() {
        return *Tovane::BaseServices::TovaneServices::SaveService();
    }
    static Tovane::BaseServices::Audio::IAudioService& Audio() { return *Tovane::BaseServices::TovaneServices::AudioService(); }

    Engine::ScriptedInputSource source;
    std::unique_ptr<Engine::InputSystem> input;
    std::shared_ptr<OnlineTests::FakeDocumentStore> store;
    Quellor::Game::PlayerDataService* profiles = nullptr;
    Quellor::Game::SettingsManager* settingsManager = nullptr;
};

} // namespace MainMenuTests
