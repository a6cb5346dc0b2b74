// The popup of each menu visit over the life of an installation: nothing, then the player name
// window, then the news once per application version.
#include <gtest/gtest.h>

#include "engine/platform/ApplicationInfo.h"
#include "game/mainmenu/MenuPopupController.h"
#include "game/mainmenu/UpdateLogWindow.h"
#include "game/mainmenu/UsernameWindow.h"
#include "tests/game/mainmenu/MenuWindowsHarness.h"
#include "tests/support/EngineFixture.h"

using Quellor::Game::MenuPopupController;
using Quellor::Game::MenuPopupEntity;
using Quellor::Game::UpdateLogWindow;
using Quellor::Game::UsernameWindow;

namespace {

class MenuPopupControllerTests : public MainMenuTests::MenuWindowsHarness<TestSupport::EngineFixture> {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        StartMenu();
    }
    // One menu visit: the popup it opened ("" for none), closed again before the next visit.
    std::string Visit() {
        Engine::GameObject::Create("Popups").AddComponent<MenuPopupController>().Init();
        StepFrames(2);
        std::string opened;
        for (const char* id : {UsernameWindow::WindowId, UpdateLogWindow::WindowId}) {
            Tovane::BaseServices::Windows::Window* window = nullptr;
            if (!Windows()->IsWindowOpen(id, window)) continue;
            opened += id;
            window->Close();
        }
        StepFrames(30);
        return opened;
    }

    void Restart() {
        RestartApplication();
        StartMenu();
    }
};

TEST_F(MenuPopupControllerTests, AnInstallationSeesNothingThenTheNameWindowThenEachVersionsNewsOnce) {
    Engine::ApplicationInfo::SetVersion("1.2");
    EXPECT_EQ(Visit(), "");
    EXPECT_TRUE(Save().CheckKeyExist("menu_popup")) << "the first visit is recorded at once";
    Restart(); // what was shown survives a restart
    Engine::ApplicationInfo::SetVersion("1.2");
    EXPECT_EQ(Visit(), UsernameWindow::WindowId);
    EXPECT_EQ(Visit(), UpdateLogWindow::WindowId);
    EXPECT_EQ(Visit(), "");
    EXPECT_EQ(Visit(), "");

    Engine::ApplicationInfo::SetVersion("1.3");
    EXPECT_EQ(Visit(), UpdateLogWindow::WindowId);
    EXPECT_EQ(Visit(), "");
    Engine::ApplicationInfo::SetVersion("1.2"); // going back to a version already seen
    EXPECT_EQ(Visit(), "");

    const auto entity = Save().GetTypeData<MenuPopupEntity>();
    ASSERT_NE(entity, nullptr);
    EXPECT_EQ(entity->Serialize(),
              R"({"isSetUsernameShowed":true,"firstMenuOpen":true,"seenUpdateVersions":["1.2","1.3"],"Name":"menu_popup"})");
}

TEST_F(MenuPopupControllerTests, TheNameWindowComesBeforeTheNewsOfANewVersion) {
    Save().SaveData("menu_popup", R"({"isSetUsernameShowed":false,"firstMenuOpen":true,"seenUpdateVersions":["0.9"]})");
    Restart();
    Engine::ApplicationInfo::SetVersion("2.0");
    EXPECT_EQ(Visit(), UsernameWindow::WindowId);
    EXPECT_EQ(Visit(), UpdateLogWindow::WindowId) << "the news waits for the next visit";
}

} // namespace
