/*
 * Runs an endless demo of the window, camera, UI particle and scene services, one after another.
 * Build lays out a board, a canvas and two virtual cameras and stores handles to them in the
 * component on the canvas; Start then launches RunDemo, which awaits one step at a time so that
 * they never overlap. Each step looks up its own service and notes a skip or a failure instead of
 * stopping the demo. Note collects the steps in order and shows the latest one on screen.
 */
#include "game/scenes/TestScene.h"

#include <exception>
#include <string>

#include "BaseScripts/Runtime/CameraService/ICameraService.h"
#include "BaseScripts/Runtime/SceneService/ISceneService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "BaseScripts/Runtime/UIAnimationService/IUIAnimationService.h"
#include "BaseScripts/Runtime/UIAnimationService/UIParticle.h"
#include "BaseScripts/Runtime/WindowService/IWindowService.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Core.h"
#include "engine/render/BoardPlane.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/scenes/TestScenePictures.h"
#include "game/menu/UiKit.h"

namespace Quellor::Game {

namespace {

using Tovane::BaseServices::TovaneServices;

// Both canvases scale from the same 540 x 960 reference, so positions mean the same on each. The
// sorting order decides which is on top: the stage's 11 is drawn over the test scene's 10.
Engine::Canvas& MakeCanvas(const std::string& name, int sortingOrder) {
    auto& go = Engine::GameObject::Create<Engine::RectTransform>(name);
    auto& canvas = go.AddComponent<Engine::Canvas>();
    canvas.sortingOrder = sortingOrder;
    auto& scaler = go.AddComponent<Engine::CanvasScaler>();
    scaler.referenceResolution = {540, 960};
    return canvas;
}

// ShowWindows finds the two labels by the names Title and Body, directly under the root. Renaming
// or nesting them would leave the window with its default texts, without an error.
Engine::GameObject& BuildWindowTemplate(Engine::Transform* parent) {
    auto& go = Engine::GameObject::Create<Engine::RectTransform>("TestSceneWindow", parent);
    Engine::RectTransform& rect = *Engine::RectTransform::Of(go);
    rect.SetSizeDelta({420, 260});
    go.AddComponent<Engine::CanvasGroup>();
    go.AddComponent<Engine::Image>().SetColor({0.13f, 0.16f, 0.24f, 0.95f});
    go.AddComponent<Tovane::BaseServices::Windows::Window>();
    UiKit::Label("Title", &go.transform(), {0.5f, 1}, {0, -50}, {380, 50}, "Window", {30});
    UiKit::Label("Body", &go.transform(), {0.5f, 0.5f}, {0, -30}, {380, 90}, "", {20});
    return go;
}

Engine::GameObject& BuildParticleTemplate(Engine::Transform* parent) {
    auto& go = Engine::GameObject::Create<Engine::RectTransform>("TestSceneParticle", parent);
    Engine::RectTransform::Of(go)->SetSizeDelta({28, 28});
    auto& image = go.AddComponent<Engine::Image>();
    image.SetColor({1.0f, 0.8f, 0.15f, 1});
    // Flying particles pass over the whole canvas and must not catch clicks on the way.
    image.raycastTarget = false;
    go.AddComponent<Tovane::BaseServices::UIAnimator::UIParticle>().image = &image;
    return go;
}

// Looks at the world origin from the given position. The position has to be set first, since
// LookAt works out the rotation from where the object stands.
Engine::VirtualCamera& MakeVirtualCamera(const std::string& name, Engine::Vector3 position, int priority) {
    auto& go = Engine::GameObject::Create(name);
    go.transform().SetPosition(position);
    go.transform().LookAt(Engine::Vector3::Zero());
    auto& vcam = go.AddComponent<Engine::VirtualCamera>();
    vcam.Priority = priority;
    return vcam;
}

// Index and name must match the stage's registration in Register.
std::shared_ptr<Tovane::BaseServices::SceneServices::SceneConfig> StageConfig() {
    auto config = std::make_shared<Tovane::BaseServices::SceneServices::SceneConfig>();
    config->sceneReference = {TestScene::StageBuildIndex, TestScene::StageSceneName};
    // Additive keeps the test scene loaded. A single load would unload it, and with it the
    // component whose demo is waiting for the load.
    config->loadMode = Engine::LoadSceneMode::Additive;
    config->showSceneTransition = true;
    return config;
}

} // namespace

void TestScene::Register() {
    Engine::SceneManager::Register(BuildIndex, SceneName, Build);
    Engine::SceneManager::Register(StageBuildIndex, StageSceneName, BuildStage);
    Engine::Prefabs::Register(WindowTemplate, BuildWindowTemplate);
    Engine::Prefabs::Register(ParticleTemplate, BuildParticleTemplate);
}

void TestScene::Build(Engine::Scene&) {
    // Shown by the base scene's camera when there is one, else by this scene's own.
    if (Engine::Camera::main() == nullptr) {
        auto& cameraObject = Engine::GameObject::Create("TestSceneCamera");
        cameraObject.tag = "MainCamera";
        cameraObject.AddComponent<Engine::Camera>();
        // The brain is added here only for the scene's own camera; MainCameraWithBrain adds one to
        // a camera that came from elsewhere.
        cameraObject.AddComponent<Engine::CameraBrain>().DefaultBlend = {Engine::CameraBlendStyle::EaseInOut, 1.0f};
    }
    auto& board = Engine::GameObject::Create("TestBoard");
    auto& plane = board.AddComponent<Engine::BoardPlane>();
    plane.columns = 8;
    plane.rows = 8;
    plane.firstCell = {-4, 0, -4};
    const Engine::Color colors[] = {{0.85f, 0.3f, 0.3f, 1}, {0.3f, 0.55f, 0.9f, 1}, {0.95f, 0.8f, 0.3f, 1}};
    for (int i = 0; i < 3; ++i) {
        auto& piece = Engine::GameObject::Create("TestPiece" + std::to_string(i));
        // For i = 0, 1 and 2 the pieces stand at x = -2, 0 and 2, half a unit above the board's
        // plane. The middle one is the cylinder.
        piece.transform().SetPosition({-2.0f + 2.0f * static_cast<float>(i), 0.5f, 0});
        auto& shape = piece.AddComponent<Engine::ShapeRenderer>();
        shape.kind = i == 1 ? Engine::ShapeKind::Cylinder : Engine::ShapeKind::Box;
        shape.color = colors[i];
    }

    Engine::Canvas& canvas = MakeCanvas("TestSceneCanvas", 10);
    Engine::Transform& root = canvas.transform();
    UiKit::Label("Title", &root, {0.5f, 1}, {0, -40}, {500, 50}, "Test scene", {32});
    // The component goes on the canvas object itself, so its own RectTransform is the canvas's;
    // FlyParticles relies on that.
    auto& director = root.gameObject().AddComponent<TestScene>();
    director.statusText = &UiKit::Label("Status", &root, {0.5f, 0}, {0, 60}, {520, 40}, "", {22});
    director.particleTarget = &UiKit::Image("ParticleTarget", &root, {1, 1}, {-70, -110}, {56, 56}, "", {1.0f, 0.8f, 0.15f, 1});
    director.counterText = &UiKit::Label("ParticleCount", &root, {1, 1}, {-150, -110}, {90, 40}, "0", {26});
    director.particleSource = &UiKit::Image("ParticleSource", &root, {0, 0}, {80, 160}, {40, 40}, "", {0.3f, 0.85f, 0.4f, 1});
    TestScenePictures::Build(root);
    // Both cameras start with the same priority, so priority does not choose between them;
    // SwitchCameras names the wide one as the first. It stands about 12.7 units from the origin,
    // the close one about 5.7.
    director.wideCamera = &MakeVirtualCamera("test_cam_wide", {0, 9, -9}, 20);
    director.closeCamera = &MakeVirtualCamera("test_cam_close", {2, 3.5f, -4}, 20);
}

void TestScene::BuildStage(Engine::Scene&) {
    auto& marker = Engine::GameObject::Create("StageMarker");
    marker.transform().SetPosition({0, 1, 2});
    auto& shape = marker.AddComponent<Engine::ShapeRenderer>();
    shape.kind = Engine::ShapeKind::Sphere;
    shape.color = {0.7f, 0.4f, 0.9f, 1};
    shape.mark.assign(1, 'S'); // assign(): GCC 12 warns falsely (-Wrestrict) on a one-letter literal at -O3
    Engine::Canvas& canvas = MakeCanvas("StageCanvas", 11);
    UiKit::Label("StageLabel", &canvas.transform(), {0.5f, 1}, {0, -200}, {500, 40}, "Stage scene loaded", {24});
}

void TestScene::Start() { RunDemo().Forget(*this); }

// The step is stored and logged even when the label is gone; only the on-screen text is left out.
void TestScene::Note(const std::string& step) {
    steps.push_back(step);
    Engine::Log::Info("[TestScene] " + step);
    if (Engine::Text* status = statusText.Get()) status->SetText(step);
}

// Does not return null: a missing main camera is created, and a missing brain is added to
// whichever camera is used. Later rounds find both in place and add nothing.
Engine::Camera* TestScene::MainCameraWithBrain() {
    Engine::Camera* main = Engine::Camera::main();
    if (main == nullptr) {
        auto& go = Engine::GameObject::Create("TestSceneCamera");
        go.tag = "MainCamera";
        main = &go.AddComponent<Engine::Camera>();
    }
    if (main->GetComponent<Engine::CameraBrain>() == nullptr) {
        auto& brain = main->gameObject().AddComponent<Engine::CameraBrain>();
        brain.DefaultBlend = {Engine::CameraBlendStyle::EaseInOut, 1.0f};
    }
    return main;
}

// Has no end of its own and stops only when it is cancelled or an exception gets out of a step.
// With no services at all, a round still takes 3 x (0.9 + 0.4) + 1 = 4.9 seconds, so the loop
// always gives control back to the engine.
Engine::Task<void> TestScene::RunDemo() {
    for (int round = 1;; ++round) {
        Note("round " + std::to_string(round));
        auto windows = ShowWindows();
        co_await windows;
        auto cameras = SwitchCameras();
        co_await cameras;
        auto particles = FlyParticles();
        co_await particles;
        auto transition = TransitionToStage();
        co_await transition;
        auto pause = Engine::DelaySeconds(1.0f);
        co_await pause;
    }
}

Engine::Task<void> TestScene::ShowWindows() {
    const char* windowIds[] = {"test_fade_window", "test_scale_window", "test_swipe_window"};
    const char* titles[] = {"Fade", "Scale", "Swipe"};
    for (int i = 0; i < 3; ++i) {
        // Looked up again for each window, since time passes between them and the service may have
        // changed.
        Tovane::BaseServices::Windows::IWindowService* service = TovaneServices::WindowService();
        Tovane::BaseServices::Windows::Window* window = service != nullptr ? service->Create(windowIds[i]) : nullptr;
        // The window can be destroyed while the coroutine waits, so the raw pointer is not used
        // after the delay. A failed Create leaves the handle empty.
        Engine::Handle<Tovane::BaseServices::Windows::Window> handle(window);
        if (window != nullptr) {
            // The texts are set before Show, so the window does not appear with its default ones.
            // A missing label is passed over.
            if (Engine::Transform* title = window->transform().Find("Title"))
                if (auto* text = title->gameObject().GetComponent<Engine::Text>()) text->SetText(titles[i]);
            if (Engine::Transform* body = window->transform().Find("Body"))
                if (auto* text = body->gameObject().GetComponent<Engine::Text>()) text->SetText(std::string("opens with ") + titles[i]);
            window->Show();
            Note(std::string("window ") + windowIds[i] + " shown");
        } else {
            Note(std::string("window ") + windowIds[i] + " could not open");
        }
        // Waited out even if the window did not open, so the round keeps its rhythm.
        auto open = Engine::DelaySeconds(0.9f);
        co_await open;
        if (Tovane::BaseServices::Windows::Window* w = handle.Get()) {
            w->Close();
            Note(std::string("window ") + windowIds[i] + " closed");
        }
        // Close is not awaited; this gap is the time it gets before the next window opens.
        auto gap = Engine::DelaySeconds(0.4f);
        co_await gap;
    }
}

Engine::Task<void> TestScene::SwitchCameras() {
    Tovane::BaseServices::CameraServices::ICameraService* service = TovaneServices::CameraService();
    if (service == nullptr || !wideCamera || !closeCamera) {
        Note("camera switch skipped: no camera service");
        co_return;
    }
    // Each round starts again from the wide camera, whatever an earlier round ended on. The names
    // given here are the ones SwitchCamera is called with below.
    service->InitializeCameras(MainCameraWithBrain(),
                               {{"test_cam_wide", &wideCamera->gameObject()}, {"test_cam_close", &closeCamera->gameObject()}},
                               "test_cam_wide");
    auto settle = Engine::DelaySeconds(0.3f);
    co_await settle;
    for (const char* target : {"test_cam_close", "test_cam_wide"}) {
        Note(std::string("camera switching to ") + target);
        try {
            auto toTarget = service->SwitchCamera(target);
            co_await toTarget;
            Note(std::string("camera ") + target + " live");
        } catch (const Engine::OperationCanceledException&) {
            throw;
        } catch (const std::exception& e) {
            Note(std::string("camera switch failed: ") + e.what());
        }
        // Shaken at the close camera only, so the way back to the wide one shows a plain blend. A
        // failed switch does not prevent the shake.
        if (std::string(target) == "test_cam_close") service->ShakeCamera(0.5f, 1.0f, 1.0f, true);
        auto hold = Engine::DelaySeconds(0.6f);
        co_await hold;
    }
}

Engine::Task<void> TestScene::FlyParticles() {
    Tovane::BaseServices::UIAnimator::IUIAnimationService* service = TovaneServices::UIAnimationService();
    Engine::Image* source = particleSource.Get();
    Engine::Image* target = particleTarget.Get();
    if (service == nullptr || source == nullptr || target == nullptr) {
        Note("particles skipped: no UI animation service");
        co_return;
    }
    // Counted afresh for each burst, so the final note compares one burst's arrivals with
    // BurstSize.
    particlesArrived = 0;
    if (Engine::Text* counter = counterText.Get()) counter->SetText("0");
    Tovane::BaseServices::UIAnimator::DestinationActionData style;
    style.speed = 2.5f;
    style.speedRandX = {-5, 5};
    style.speedRandY = {2, 7};
    style.scale = {1, 1, 1};
    style.spawnDelayFactor = 4;
    style.bounceBack = true;
    // Shared between the callback and the wait, because either may outlive the other: if the
    // coroutine is dropped in mid-flight, the service can still write to a valid flag.
    auto done = std::make_shared<bool>(false);
    Engine::Handle<TestScene> self(this);
    Note("particles flying");
    // Start and end points are read once, at launch. The first callback counts one arrival and
    // updates the label, going through the handle in case the scene is gone; the second marks the
    // burst as finished.
    service->AddNewDestinationAction(
        source->transform().position(), target->transform().position(), "", Engine::RectTransform::Of(gameObject()), BurstSize,
        style, Engine::Prefabs::Find(ParticleTemplate), {},
        [self] {
            if (TestScene* scene = self.Get()) {
                ++scene->particlesArrived;
                if (Engine::Text* counter = scene->counterText.Get()) counter->SetText(std::to_string(scene->particlesArrived));
            }
        },
        [done] { *done = true; });
    // The demo goes on only when the service has made the final callback; arrivals alone do not
    // end the wait.
    auto arrived = Engine::WaitUntil([done] { return *done; });
    co_await arrived;
    Note("particles arrived " + std::to_string(particlesArrived) + "/" + std::to_string(BurstSize));
    auto linger = Engine::DelaySeconds(0.8f);
    co_await linger;
}

Engine::Task<void> TestScene::TransitionToStage() {
    Tovane::BaseServices::SceneServices::ISceneService* service = TovaneServices::SceneService();
    if (service == nullptr) {
        Note("scene transition skipped: no scene service");
        co_return;
    }
    // One config serves both calls, so the scene that is removed is the one that was loaded.
    const auto stage = StageConfig();
    Note("scene transition to test_stage");
    // A failed load jumps straight to the handler, so removal is not tried for a stage that did
    // not load.
    try {
        auto load = service->LoadScene(stage, 0);
        co_await load;
        Note("scene test_stage loaded");
        auto stay = Engine::DelaySeconds(1.0f);
        co_await stay;
        auto removal = service->RemoveScene(stage, 0);
        co_await removal;
        Note("scene test_stage removed");
    } catch (const Engine::OperationCanceledException&) {
        throw;
    } catch (const std::exception& e) {
        Note(std::string("scene transition failed: ") + e.what());
    }
}

} // namespace Quellor::Game
