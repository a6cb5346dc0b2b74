// The presentation test scene end to end: started by name at launch on a base scene with the
// services, the window canvas and the fader, read from the game's own settings assets.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BaseScripts/Runtime/CameraService/ICameraService.h"
#include "engine/platform/AssetFiles.h"
#include "BaseScripts/Runtime/SceneService/SceneTransitionController.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "BaseScripts/Runtime/TovaneSettings.h"
#include "engine/json/AssetReader.h"
#include "BaseScripts/Runtime/WindowService/IWindowService.h"
#include "BaseScripts/Runtime/WindowService/WindowCanvas.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/TestScene.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace Tovane::BaseServices;
using Quellor::Game::TestScene;

// Follows the scene through the step texts it records. SetUp fills one shared settings object from
// the JSON assets, names the start scene and builds the base scene, whose services and fader the
// test then observes. The test alternates between waiting for a step text and looking at live
// state, so its checks must stay in the order in which the scene plays. LoadAsset hands one parsed
// asset to the given loader and reports the loader's error if it fails.
template <class Settings, class Loader>
void LoadAsset(const std::string& path, Settings& out, Loader load) {
    const Engine::Json json = Engine::AssetFiles::ReadJson(path);
    std::string error;
    // A failed ASSERT returns from this helper alone, so SetUp carries on with the next asset.
    ASSERT_TRUE(load(json, path, out, error)) << error;
}

class TestSceneTest : public TestSupport::EngineFixture {
protected:
    // The settings are filled and the start name is set before LoadTestScene creates the object
    // that carries TovaneServices.
    void SetUp() override {
        EngineFixture::SetUp();
        TestScene::Register();
        auto settings = std::make_shared<TovaneSettings>();
        LoadAsset("settings/SceneServiceSettings.json", settings->sceneServiceSettings, SceneServices::LoadSceneServiceSettings);
        LoadAsset("settings/WindowServiceSettings.json", settings->windowServiceSettings, Windows::LoadWindowServiceSettings);
        LoadAsset("settings/CameraServiceSettings.json", settings->cameraServiceSettings, CameraServices::LoadCameraServiceSettings);
        Engine::LaunchOptions::startScene = TestScene::SceneName;
        // Capturing settings by value keeps the object alive as long as the callback; this is
        // captured so that the callback can set fader.
        LoadTestScene([this, settings](Engine::Scene&) {
            Engine::GameObject::Create("TovaneServices").AddComponent<TovaneServices>().settings = settings;
            Engine::GameObject::Create("EventSystem").AddComponent<Engine::EventSystem>();
            auto& windowCanvas = Engine::GameObject::Create<Engine::RectTransform>("WindowCanvas");
            windowCanvas.AddComponent<Engine::Canvas>().sortingOrder = 20;
            windowCanvas.AddComponent<Engine::CanvasScaler>().referenceResolution = {540, 960};
            windowCanvas.AddComponent<Windows::WindowCanvas>();
            auto& fadeObject = Engine::GameObject::Create<Engine::RectTransform>("Fader", &windowCanvas.transform());
            // Anchors from 0,0 to 1,1 tie the fader to its parent canvas's corners, so it
            // stretches with the canvas.
            Engine::RectTransform::Of(fadeObject)->SetAnchors({0, 0}, {1, 1});
            fadeObject.AddComponent<Engine::Image>().SetColor(Engine::Color::Black());
            fader = &fadeObject.AddComponent<Engine::CanvasGroup>();
            // Starting at 0 makes a later value above 0 a sign that a fade has begun.
            fader->alpha = 0;
            fadeObject.AddComponent<SceneServices::SceneTransitionController>().transitionImage = fader;
        });
    }
    // The start name is global state, so it is cleared here to keep it out of the next test in the
    // same process.
    void TearDown() override {
        Engine::LaunchOptions::startScene.clear();
        EngineFixture::TearDown();
    }
    TestScene* Director() const { return Engine::FindObjectOfType<TestScene>(); }
    // True once the exact text is in Steps(), false while there is no TestScene yet, so it can be
    // polled from the first frame.
    bool Did(const std::string& step) const {
        const TestScene* scene = Director();
        return scene != nullptr && std::find(scene->Steps().begin(), scene->Steps().end(), step) != scene->Steps().end();
    }

    // Points into the scene built by SetUp and doesn't own the component.
    Engine::CanvasGroup* fader = nullptr;
};

TEST_F(TestSceneTest, StartsByNameAndShowsEachPieceInTurn) {
    ASSERT_TRUE(RunUntil([&] { return Director() != nullptr; }, 5)) << "loaded as the launch's start scene";
    EXPECT_NE(Engine::SceneManager::GetSceneByName("test"), nullptr);

    // Each window opens with its own configuration's animation.
    struct Expect {
        const char* id;
        const char* config;
    };
    // Each entry spells out Expect because a list of bare braces would give the range-for no type
    // to deduce.
    for (const Expect& e : {Expect{"test_fade_window", "fade"}, Expect{"test_scale_window", "scale"},
                            Expect{"test_swipe_window", "swipe"}}) {
        // The window has to be looked up between its shown and closed steps, while it is still
        // open.
        ASSERT_TRUE(RunUntil([&] { return Did(std::string("window ") + e.id + " shown"); }, 300)) << e.id;
        Windows::Window* window = nullptr;
        // ASSERT rather than EXPECT, since window is dereferenced next and starts out null.
        ASSERT_TRUE(TovaneServices::WindowService()->IsWindowOpen(e.id, window)) << e.id;
        EXPECT_EQ(window->Config()->name, e.config);
        ASSERT_TRUE(RunUntil([&] { return Did(std::string("window ") + e.id + " closed"); }, 300)) << e.id;
    }

    ASSERT_TRUE(RunUntil([&] { return Did("camera test_cam_close live"); }, 400));
    // Read before waiting for the wide camera, which takes over as the live one.
    EXPECT_EQ(TovaneServices::CameraService()->ActiveCameraKey(), "test_cam_close");
    ASSERT_TRUE(RunUntil([&] { return Did("camera test_cam_wide live"); }, 400));

    // The awaited text spells out 12, while the next line compares the count with BurstSize, so a
    // new burst size has to be matched here.
    ASSERT_TRUE(RunUntil([&] { return Did("particles arrived 12/12"); }, 600));
    EXPECT_EQ(Director()->ParticlesArrived(), TestScene::BurstSize);

    ASSERT_TRUE(RunUntil([&] { return Did("scene transition to test_stage"); }, 200));
    // The step is recorded when the transition begins, so a little time has to pass before the
    // alpha has risen.
    StepSeconds(0.15);
    EXPECT_GT(fader->alpha, 0.0f) << "the transition fades";
    ASSERT_TRUE(RunUntil([&] { return Did("scene test_stage loaded"); }, 200));
    EXPECT_NE(Engine::SceneManager::GetSceneByName("test_stage"), nullptr);
    ASSERT_TRUE(RunUntil([&] { return Did("scene test_stage removed"); }, 200));
    EXPECT_EQ(Engine::SceneManager::GetSceneByName("test_stage"), nullptr);
    EXPECT_FLOAT_EQ(fader->alpha, 0.0f);

    ASSERT_TRUE(RunUntil([&] { return Did("round 2"); }, 200)) << "and it starts over";
    // Checked last so that it covers the whole round: one captured log containing a service's tag
    // fails the test.
    for (const char* service : {"[SceneService]", "[WindowService]", "[CameraService]", "UIAnimationService"})
        EXPECT_FALSE(logs->Contains(service)) << service;
}

} // namespace
