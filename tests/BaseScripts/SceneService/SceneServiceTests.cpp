// Scene loads and unloads by config, the open-scene list, the transition fader and the start
// scene asked for at launch.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BaseScripts/Runtime/SceneService/ISceneService.h"
#include "BaseScripts/Runtime/SceneService/SceneTransitionController.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/LaunchOptions.h"
#include "tests/BaseScripts/Support/BaseServicesFixture.h"

namespace {

using namespace Tovane::BaseServices;
using SceneServices::SceneConfig;

enum Index { Base = 0, Menu = 2, Game = 3, Extra = 5, Unlisted = 6 };

std::shared_ptr<SceneConfig> Config(int buildIndex, const std::string& name, bool removeAll = false, bool fade = false) {
    auto config = std::make_shared<SceneConfig>();
    config->sceneReference.buildIndex = buildIndex;
    config->sceneReference.name = name;
    config->removeAllOtherScenes = removeAll;
    config->showSceneTransition = fade;
    return config;
}

class SceneServiceTest : public TestSupport::BaseServicesFixture {
protected:
    void TearDown() override {
        Engine::LaunchOptions::startScene.clear();
        BaseServicesFixture::TearDown();
    }

    // Starts the services with the base, menu, game and extra scenes listed (not "Unlisted"),
    // a fader in the base scene, and `configure` run on the scene settings first.
    SceneServices::ISceneService& Start(const std::function<void(SceneServices::SceneServiceSettings&)>& configure = {}) {
        for (int index : {Menu, Game, Extra, Unlisted}) Engine::SceneManager::Register(index, "Scene" + std::to_string(index), {});
        auto settings = Settings();
        auto& scenes = settings->sceneServiceSettings;
        scenes.tovaneBaseSceneConfig = Config(Base, "Base");
        scenes.menuSceneConfig = Config(Menu, "Menu");
        scenes.gameSceneConfig = Config(Game, "Game");
        scenes.sceneConfigs = {Config(Base, "Base"), Config(Menu, "Menu"), Config(Game, "Game"), Config(Extra, "Extra")};
        scenes.menuSceneConfig = nullptr; // no first scene unless a test asks for one
        scenes.gameSceneConfig = nullptr;
        if (configure) configure(scenes);
        StartServices(settings, [&](TovaneServices&) {
            auto& faderObject = Engine::GameObject::Create("Fader");
            fadeImage = &faderObject.AddComponent<Engine::CanvasGroup>();
            fadeImage->alpha = 0;
            faderObject.AddComponent<SceneServices::SceneTransitionController>().transitionImage = fadeImage;
        });
        SceneServices::ISceneService& service = *TovaneServices::SceneService();
        service.OnSceneTransitionStarted().Subscribe(*fadeImage, [this](const SceneConfig& c) { Note("started " + c.sceneReference.name); });
        service.OnSceneTransitionCompleted().Subscribe(*fadeImage, [this](const SceneConfig& c) { Note("completed " + c.sceneReference.name); });
        service.OnSceneTransitionFailed().Subscribe(*fadeImage, [this](const SceneConfig& c) { Note("failed " + c.sceneReference.name); });
        loaded = Engine::SceneManager::sceneLoaded().Subscribe([this](Engine::Scene& s, Engine::LoadSceneMode) { Note("loaded " + s.name); });
        unloaded = Engine::SceneManager::sceneUnloaded().Subscribe([this](Engine::Scene& s) { Note("unloaded " + s.name); });
        return service;
    }
    void Note(const std::string& line) { journal.push_back(line); }
    static bool IsOpen(int index) { return Engine::SceneManager::GetSceneByBuildIndex(index) != nullptr; }

    std::vector<std::string> journal;
    Engine::CanvasGroup* fadeImage = nullptr;
    Engine::Subscription loaded, unloaded;
};

TEST_F(SceneServiceTest, ADelayedLoadStartsAtOnceAndLoadsAfterTheDelay) {
    auto& service = Start();
    auto load = service.LoadScene(Config(Menu, "Menu"), 0.5f);
    EXPECT_EQ(journal, (std::vector<std::string>{"started Menu"}));
    StepSeconds(0.45);
    EXPECT_FALSE(IsOpen(Menu));
    StepSeconds(0.1);
    EXPECT_TRUE(IsOpen(Menu));
    EXPECT_TRUE(load.IsCompleted());
    EXPECT_EQ(journal, (std::vector<std::string>{"started Menu", "loaded Scene2", "completed Menu"}));
}

TEST_F(SceneServiceTest, RemovingAllOtherScenesKeepsTheBaseSceneAndUnloadsUnlistedOnes) {
    auto& service = Start();
    for (int index : {Menu, Unlisted}) {
        auto open = service.LoadScene(Config(index, "S" + std::to_string(index)), 0);
        StepFrames(1);
    }
    ASSERT_TRUE(IsOpen(Menu));
    ASSERT_TRUE(IsOpen(Unlisted));
    journal.clear();
    auto load = service.LoadScene(Config(Game, "Game", true), 0);
    StepFrames(3);
    EXPECT_TRUE(load.IsCompleted());
    EXPECT_FALSE(load.IsFaulted());
    EXPECT_TRUE(IsOpen(Base));
    EXPECT_FALSE(IsOpen(Menu));
    EXPECT_FALSE(IsOpen(Unlisted)) << "open though no config lists it";
    EXPECT_EQ(journal, (std::vector<std::string>{"started Game", "unloaded Scene2", "unloaded Scene6", "loaded Scene3",
                                                 "completed Game"}));
}

TEST_F(SceneServiceTest, AFailedLoadFaultsFadesBackAndIsNotReportedAsCompleted) {
    auto& service = Start();
    auto load = service.LoadScene(Config(42, "Nowhere", false, true), 0);
    StepFrames(2);
    ASSERT_TRUE(load.IsCompleted());
    EXPECT_TRUE(load.IsFaulted());
    EXPECT_EQ(journal, (std::vector<std::string>{"started Nowhere", "failed Nowhere"}));
    EXPECT_TRUE(logs->Contains("[SceneService] Loading scene 42 ('Nowhere') failed"));
    StepSeconds(0.4);
    EXPECT_FLOAT_EQ(fadeImage->alpha, 0.0f) << "the screen is uncovered again";
}

TEST_F(SceneServiceTest, AQuickLoadMakesTheFaderJumpToFullAndFadeOut) {
    auto& service = Start();
    auto load = service.LoadScene(Config(Menu, "Menu", false, true), 0);
    StepFrames(2); // loaded at the first task stage, long before 0.3 s
    ASSERT_TRUE(load.IsCompleted());
    EXPECT_GT(fadeImage->alpha, 0.85f) << "the fade-out starts from 1";
    StepSeconds(0.35);
    EXPECT_FLOAT_EQ(fadeImage->alpha, 0.0f);

    auto plain = service.LoadScene(Config(Game, "Game"), 0);
    StepFrames(2);
    EXPECT_FLOAT_EQ(fadeImage->alpha, 0.0f) << "configs without the transition leave the fader alone";
}

TEST_F(SceneServiceTest, OpenScenesAndRemovalFollowTheConfigList) {
    auto& service = Start();
    auto extra = Config(Extra, "Extra");
    auto unlisted = Config(Unlisted, "Unlisted");
    auto a = service.LoadScene(extra, 0);
    auto b = service.LoadScene(unlisted, 0);
    StepFrames(2);
    EXPECT_TRUE(service.IsSceneActive(extra));
    EXPECT_FALSE(service.IsSceneActive(unlisted)) << "open, but no config lists it";
    const auto open = service.GetOpenScenes();
    ASSERT_EQ(open.size(), 3u);
    EXPECT_EQ(open[0]->name, "Base");
    EXPECT_EQ(open[1]->name, "Extra");
    EXPECT_EQ(open[2], nullptr);

    auto notOpen = service.RemoveScene(Config(Menu, "Menu"), 0);
    EXPECT_TRUE(notOpen.IsCompleted());
    auto removal = service.RemoveScene(extra, 0.2f);
    StepSeconds(0.15);
    EXPECT_TRUE(IsOpen(Extra));
    StepSeconds(0.1);
    EXPECT_FALSE(IsOpen(Extra));
    EXPECT_TRUE(removal.IsCompleted());
}

TEST_F(SceneServiceTest, TheStartSceneOfTheLaunchReplacesTheFirstSceneChoice) {
    Engine::LaunchOptions::startScene = "Extra";
    Start([](SceneServices::SceneServiceSettings& s) {
        s.menuSceneConfig = Config(Menu, "Menu");
        s.sceneConfigs.back()->loadMode = Engine::LoadSceneMode::Single; // loaded additively all the same
    });
    StepFrames(2);
    EXPECT_TRUE(IsOpen(Extra));
    EXPECT_TRUE(IsOpen(Base));
    EXPECT_FALSE(IsOpen(Menu));
}

TEST_F(SceneServiceTest, AnUnknownStartSceneIsLoggedAndTheUsualFirstSceneLoads) {
    Engine::LaunchOptions::startScene = "Nonesuch";
    Start([](SceneServices::SceneServiceSettings& s) { s.menuSceneConfig = Config(Menu, "Menu"); });
    StepFrames(2);
    EXPECT_TRUE(logs->Contains("No scene config names the start scene 'Nonesuch'"));
    EXPECT_TRUE(IsOpen(Menu));
}

} // namespace
