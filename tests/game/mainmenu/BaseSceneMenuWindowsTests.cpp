// The menu windows in the running game: the base scene keeps the settings manager and hands the
// icon catalogue to the profile service, and each window opens by its id over whatever scene is
// loaded beside it.
#include <gtest/gtest.h>

#include "BaseScripts/Runtime/TovaneServices.h"
#include "BaseScripts/Runtime/WindowService/IWindowService.h"
#include "engine/core/Core.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/ui/Canvas.h"
#include "game/mainmenu/MenuAssets.h"
#include "game/mainmenu/SettingsManager.h"
#include "game/mainmenu/SettingsWindow.h"
#include "game/mainmenu/UpdateLogWindow.h"
#include "game/mainmenu/UsernameWindow.h"
#include "game/online/PlayerDataService.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/TestScene.h"
#include "tests/support/EngineFixture.h"

namespace {

using Quellor::Game::GameScenes;

// Loads the base scene with the test scene named as the start scene and steps frames until the
// test scene's object exists, so the checks run with both in place. It then reaches the settings
// manager, the profile service and the window service through their static accessors, and puts
// three windows one after another through create, show and close. The start scene name is static
// state that outlives a test, so the teardown empties it before the base fixture takes the engine
// down.
class BaseSceneMenuWindowsTests : public TestSupport::EngineFixture {
protected:
    void TearDown() override {
        Engine::LaunchOptions::startScene.clear();
        EngineFixture::TearDown();
    }
};

TEST_F(BaseSceneMenuWindowsTests, EveryMenuWindowOpensByIdOverTheLoadedScene) {
    GameScenes::RegisterAll();
    Engine::LaunchOptions::startScene = Quellor::Game::TestScene::SceneName;
    Engine::SceneManager::LoadScene(GameScenes::BaseSceneIndex);
    ASSERT_TRUE(RunUntil([] { return Engine::FindObjectOfType<Quellor::Game::TestScene>() != nullptr; }, 300));

    ASSERT_NE(Quellor::Game::SettingsManager::Instance(), nullptr);
    auto* profiles = Quellor::Game::PlayerDataService::Instance();
    ASSERT_NE(profiles, nullptr);
    // Compares addresses, not contents: the service has to point at the shared catalogue itself,
    // and an equal copy would fail.
    EXPECT_EQ(profiles->PlayerIcons, &Quellor::Game::MenuAssets::Game().playerIcons);
    EXPECT_EQ(logs->Count("Config asset refused"), 0);

    auto* windows = Tovane::BaseServices::TovaneServices::WindowService();
    ASSERT_NE(windows, nullptr);
    for (const char* id : {Quellor::Game::SettingsWindow::WindowId, Quellor::Game::UsernameWindow::WindowId,
                           Quellor::Game::UpdateLogWindow::WindowId}) {
        SCOPED_TRACE(id);
        Tovane::BaseServices::Windows::Window* window = windows->Create(id, nullptr, false);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->transform().parent(), &windows->Canvas()->transform());
        window->Show();
        StepFrames(20);
        Tovane::BaseServices::Windows::Window* open = nullptr;
        EXPECT_TRUE(windows->IsWindowOpen(id, open));
        window->Close();
        // Lets the close run on for some frames, so the next window is not created in the same
        // frame.
        StepFrames(20);
    }
}

} // namespace
