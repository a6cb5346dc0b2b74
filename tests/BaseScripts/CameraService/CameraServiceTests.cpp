// Registering the scene's cameras, switching between them with blends, and shaking the live one.
#include <memory>

#include <gtest/gtest.h>

#include "BaseScripts/Runtime/CameraService/ICameraService.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/Time.h"
#include "tests/BaseScripts/Support/BaseServicesFixture.h"

namespace {

using namespace Tovane::BaseServices;
using CameraServices::ICameraService;

class CameraServiceTest : public TestSupport::BaseServicesFixture {
protected:
    void SetUp() override {
        BaseServicesFixture::SetUp();
        auto settings = Settings();
        auto& cameras = settings->cameraServiceSettings;
        shopNoise = std::make_shared<Engine::NoiseSettings>();
        defaultNoise = std::make_shared<Engine::NoiseSettings>();
        cameras.cameraConfigs = {{"shop_cam", shopNoise}};
        cameras.defaultShakeNoise = defaultNoise;
        StartServices(settings);
        service = TovaneServices::CameraService();

        auto& mainObject = Engine::GameObject::Create("Main Camera");
        mainObject.tag = "MainCamera";
        mainCamera = &mainObject.AddComponent<Engine::Camera>();
        brain = &mainObject.AddComponent<Engine::CameraBrain>();
        brain->DefaultBlend = {Engine::CameraBlendStyle::Cut, 0};
        shop = &MakeCamera("shop_cam");
        combat = &MakeCamera("combat_cam");
        service->InitializeCameras(mainCamera, {{"shop_cam", &shop->gameObject()}, {"combat_cam", &combat->gameObject()}},
                                   "shop_cam");
        StepFrames(1);
    }
    static Engine::VirtualCamera& MakeCamera(const std::string& name) {
        return Engine::GameObject::Create(name).AddComponent<Engine::VirtualCamera>();
    }

    ICameraService* service = nullptr;
    Engine::Camera* mainCamera = nullptr;
    Engine::CameraBrain* brain = nullptr;
    Engine::VirtualCamera* shop = nullptr;
    Engine::VirtualCamera* combat = nullptr;
    std::shared_ptr<Engine::NoiseSettings> shopNoise, defaultNoise;
};

TEST_F(CameraServiceTest, InitializingActivatesOnlyTheDefaultCamera) {
    EXPECT_TRUE(shop->gameObject().activeSelf());
    EXPECT_FALSE(combat->gameObject().activeSelf());
    EXPECT_EQ(service->ActiveCameraKey(), "shop_cam");
    EXPECT_EQ(service->ActiveVirtualCamera(), shop) << "as the brain reported it";
    EXPECT_EQ(service->MainCamera(), mainCamera);
    EXPECT_EQ(service->VirtualCameras().Size(), 2u);
}

TEST_F(CameraServiceTest, ASwitchToTheLiveCameraEndsWithTheFrame) {
    auto live = service->SwitchCamera("shop_cam");
    EXPECT_FALSE(live.IsCompleted());
    StepFrames(1);
    EXPECT_TRUE(live.IsCompleted());
    EXPECT_EQ(service->ActiveCameraKey(), "shop_cam");
}

TEST_F(CameraServiceTest, ASwitchEndsOnTheFirstFrameAfterItsBlend) {
    brain->DefaultBlend = {Engine::CameraBlendStyle::Linear, 1.0f};
    auto toCombat = service->SwitchCamera("combat_cam");
    EXPECT_FALSE(shop->gameObject().activeSelf());
    EXPECT_TRUE(combat->gameObject().activeSelf());
    ASSERT_TRUE(RunUntil([&] { return brain->IsBlending(); }, 5));
    RunUntil([&] { return !brain->IsBlending(); }, 120);
    EXPECT_FALSE(toCombat.IsCompleted()) << "the blend ended in this frame's late stage";
    EXPECT_EQ(service->ActiveCameraKey(), "shop_cam");
    StepFrames(1);
    EXPECT_TRUE(toCombat.IsCompleted());
    EXPECT_EQ(service->ActiveCameraKey(), "combat_cam");
}

TEST_F(CameraServiceTest, AnUnknownCameraIsRefusedBeforeAnyCameraChanges) {
    auto typo = service->SwitchCamera("combat_cma");
    EXPECT_TRUE(typo.IsFaulted());
    EXPECT_TRUE(shop->gameObject().activeSelf()) << "the view is kept";
    EXPECT_TRUE(logs->Contains("the camera 'combat_cma' is not registered"));
    EXPECT_THROW(typo.Result(), std::out_of_range);
}

TEST_F(CameraServiceTest, ANewerSwitchCancelsOneStillWaiting) {
    brain->DefaultBlend = {Engine::CameraBlendStyle::Linear, 1.0f};
    auto toCombat = service->SwitchCamera("combat_cam");
    StepFrames(10);
    auto back = service->SwitchCamera("shop_cam");
    StepFrames(1);
    EXPECT_TRUE(toCombat.IsCanceled());
    ASSERT_TRUE(RunUntil([&] { return back.IsCompleted(); }, 200));
    StepFrames(120);
    EXPECT_EQ(service->ActiveCameraKey(), "shop_cam") << "the older switch never takes the key";
}

TEST_F(CameraServiceTest, FadingShakeDecaysWithGameTime) {
    service->ShakeCamera(1.0f, 2.0f, 3.0f, true);
    StepFrames(2);
    EXPECT_EQ(shop->noiseProfile, shopNoise);
    EXPECT_NEAR(shop->AmplitudeGain, 2.0f, 0.1f);
    StepSeconds(0.5);
    EXPECT_NEAR(shop->AmplitudeGain, 1.0f, 0.05f);
    EXPECT_NEAR(shop->FrequencyGain, 1.5f, 0.08f);
    StepSeconds(0.6);
    EXPECT_EQ(shop->AmplitudeGain, 0.0f);
    EXPECT_EQ(shop->FrequencyGain, 0.0f);
    EXPECT_EQ(shop->noiseProfile, nullptr);
}

TEST_F(CameraServiceTest, TimedShakeHoldsItsGainsThenResets) {
    service->ShakeCamera(1.0f, 2.0f, 3.0f, false);
    StepFrames(2);
    StepSeconds(0.9);
    EXPECT_EQ(shop->AmplitudeGain, 2.0f);
    EXPECT_EQ(shop->FrequencyGain, 3.0f);
    StepSeconds(0.2);
    EXPECT_EQ(shop->AmplitudeGain, 0.0f);
    EXPECT_EQ(shop->noiseProfile, nullptr);
}

TEST_F(CameraServiceTest, ANewShakeReplacesTheRunningOne) {
    service->ShakeCamera(1.0f, 2.0f, 1.0f, false);
    StepSeconds(0.5);
    service->ShakeCamera(2.0f, 6.0f, 1.0f, false);
    StepFrames(1);
    EXPECT_EQ(shop->AmplitudeGain, 6.0f);
    EXPECT_EQ(shop->noiseProfile, shopNoise);
    StepSeconds(1.0);
    EXPECT_EQ(shop->AmplitudeGain, 6.0f) << "the first shake, stopped, does not reset the second at its end";

    // Two requests within one frame: only the later one runs, so the shorter cannot cut it off.
    service->ShakeCamera(1.0f, 2.0f, 1.0f, false);
    service->ShakeCamera(5.0f, 4.0f, 1.0f, false);
    StepFrames(1);
    EXPECT_EQ(shop->AmplitudeGain, 4.0f);
    StepSeconds(1.5);
    EXPECT_EQ(shop->AmplitudeGain, 4.0f);
}

TEST_F(CameraServiceTest, SwitchesStopAShakeOnlyWhenAsked) {
    service->ShakeCamera(5.0f, 2.0f, 1.0f, false);
    StepFrames(2);
    auto keep = service->SwitchCamera("shop_cam", false);
    StepFrames(2);
    EXPECT_EQ(shop->AmplitudeGain, 2.0f);
    auto stop = service->SwitchCamera("shop_cam", true);
    StepFrames(2);
    EXPECT_EQ(shop->AmplitudeGain, 0.0f);
}

TEST_F(CameraServiceTest, ACameraWithoutConfigShakesWithTheDefaultNoise) {
    auto toCombat = service->SwitchCamera("combat_cam");
    ASSERT_TRUE(RunUntil([&] { return toCombat.IsCompleted(); }, 10));
    service->ShakeCamera(1.0f, 2.0f, 1.0f, false);
    StepFrames(2);
    EXPECT_EQ(combat->noiseProfile, defaultNoise);
    EXPECT_EQ(combat->AmplitudeGain, 2.0f);
    EXPECT_FALSE(logs->Contains("CameraService"));
}

TEST_F(CameraServiceTest, APausedGameUpdatesTheBrainLateAndHoldsShakes) {
    service->ShakeCamera(1.0f, 2.0f, 1.0f, true);
    StepFrames(5);
    const float gain = shop->AmplitudeGain;
    Engine::Time::SetTimeScale(0);
    StepFrames(30);
    EXPECT_EQ(brain->updateMode, Engine::BrainUpdateMethod::LateUpdate);
    EXPECT_EQ(shop->AmplitudeGain, gain);
    Engine::Time::SetTimeScale(1);
    StepFrames(1);
    EXPECT_EQ(brain->updateMode, Engine::BrainUpdateMethod::SmartUpdate);
}

} // namespace
