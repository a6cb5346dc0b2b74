/*
 * Checks which scene comes up first for different level and scene settings. For a row of the table
 * the application is restarted, the level save is written or removed, settings are filled in and
 * the services are started; a few frames later just the expected scene should be loaded. The rows
 * give the order of choice: level 0 if it is still to be won and that option is on, then the test
 * scene if flagged, then splash, menu and game.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "BaseScripts/Runtime/LevelService/ILevelService.h"
#include "BaseScripts/Runtime/SaveService/EncryptedSaveHandler.h"
#include "BaseScripts/Runtime/SaveService/SaveFileKey.h"
#include "BaseScripts/Runtime/SceneService/ISceneService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Files.h"
#include "tests/BaseScripts/Support/BaseServicesFixture.h"

namespace {

using namespace Tovane::BaseServices;

// Build indexes start at 1 here, which leaves 0 free to mean that no scene is expected.
enum Index { SplashScene = 1, MenuScene = 2, GameScene = 3, TestScene = 4 };

// The first level's asset loads the game scene, as the campaign's does.
class GameSceneLevel : public LevelServices::LevelConfig {
public:
    int loads = 0;
    LevelServices::LevelData* GetLevelData() override { return nullptr; }
    Engine::Task<void> LoadLevel() override {
        ++loads;
        // The locator is asked at load time, because the level object is made before the services
        // exist.
        return TovaneServices::SceneService()->LoadGameScene();
    }
    Engine::Task<void> UnloadLevel() override { return Engine::CompletedTask(); }
};

std::shared_ptr<SceneServices::SceneConfig> Config(int buildIndex) {
    auto config = std::make_shared<SceneServices::SceneConfig>();
    config->sceneReference.buildIndex = buildIndex;
    return config;
}

class FirstSceneTest : public TestSupport::BaseServicesFixture {};

TEST_F(FirstSceneTest, TheFirstSceneFollowsTheLevelAndSceneSettings) {
    struct Case {
        const char* what;
        bool loadLevelIfFirstLevelNotCompleted;
        int savedLevelIndex;
        bool loadTestScene;
        bool splash, menu, game;
        int expected; // build index, or 0 for none
        bool levelLoaded;
    } cases[] = {
        {"fresh install loads level 0 even with a splash", true, 0, false, true, true, true, GameScene, true},
        {"fresh install, test flag on: still level 0", true, 0, true, true, true, true, GameScene, true},
        {"level 0 completed: splash", true, 1, false, true, true, true, SplashScene, false},
        {"level 0 completed, test flag on: test scene", true, 3, true, true, true, true, TestScene, false},
        {"level load off, test flag on", false, 0, true, true, true, true, TestScene, false},
        {"splash, menu and game set: splash", false, 0, false, true, true, true, SplashScene, false},
        {"menu and game set: menu", false, 0, false, false, true, true, MenuScene, false},
        {"only game set: game", false, 0, false, false, false, true, GameScene, false},
        {"nothing set: nothing", false, 0, false, false, false, false, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RestartApplication();
        SaveServices::EncryptedSaveHandler files(SaveServices::SaveFileKey);
        // A row with index 0 stands for a fresh install, so it needs the file gone rather than a
        // stored 0; an earlier row may have written one.
        Engine::Files::Delete(files.PathOf("levelServiceData"));
        if (c.savedLevelIndex > 0)
            files.SaveData("levelServiceData", "{\"currentLevelIndex\":" + std::to_string(c.savedLevelIndex) + "}");
        // The four scenes are registered whatever the row sets up, so one that is absent later was
        // not chosen, rather than unknown.
        for (int index : {SplashScene, MenuScene, GameScene, TestScene}) Engine::SceneManager::Register(index, "Scene" + std::to_string(index), {});

        auto settings = Settings();
        auto level = std::make_shared<GameSceneLevel>();
        auto set = std::make_shared<LevelServices::LevelSet>();
        set->id = "default";
        set->levels = {level, std::make_shared<GameSceneLevel>()};
        set->playLastLevelAfterCompleted = true;
        settings->levelServiceSettings.levelSets = {set};
        settings->levelServiceSettings.loadLevelIfFirstLevelNotCompleted = c.loadLevelIfFirstLevelNotCompleted;
        auto& scenes = settings->sceneServiceSettings;
        scenes.loadTestScene = c.loadTestScene;
        // Set in every row, so the flag alone decides whether the test scene is used.
        scenes.testSceneConfig = Config(TestScene);
        if (c.splash) scenes.splashSceneConfig = Config(SplashScene);
        if (c.menu) scenes.menuSceneConfig = Config(MenuScene);
        if (c.game) scenes.gameSceneConfig = Config(GameScene);
        StartServices(settings);
        // Gives the load a few frames to finish before the scenes are looked up.
        StepFrames(3);

        EXPECT_EQ(level->loads, c.levelLoaded ? 1 : 0);
        // Looks at the four scenes, not just the expected one, so a second scene loaded by mistake
        // fails too. With expected 0 none of them may exist.
        for (int index : {SplashScene, MenuScene, GameScene, TestScene})
            EXPECT_EQ(Engine::SceneManager::GetSceneByBuildIndex(index) != nullptr, index == c.expected) << "scene " << index;
        if (c.levelLoaded) {
            EXPECT_EQ(TovaneServices::LevelService()->ActiveLevelIndex(), 0);
        }
    }
}

} // namespace
