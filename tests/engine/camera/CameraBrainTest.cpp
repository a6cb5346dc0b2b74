#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/camera/CameraSystem.h"
#include "tests/engine/camera/CameraTestScene.h"

using namespace Engine;

namespace {

class CameraBrainTest : public CameraTests::CameraTestScene {};

TEST_F(CameraBrainTest, LiveCameraIsTheHighestPriorityThenTheMostRecentlyEnabled) {
    auto& low = MakeCamera("low", 10);
    auto& high = MakeCamera("high", 20);
    StepFrames(1);
    EXPECT_EQ(LiveName(), "high");

    auto& rival = MakeCamera("rival", 20);
    StepFrames(1);
    EXPECT_EQ(LiveName(), "rival") << "enabled last among equals";

    high.SetEnabled(false);
    high.SetEnabled(true);
    StepFrames(1);
    EXPECT_EQ(LiveName(), "high") << "re-enabling makes it the most recent";

    high.Priority = 5;
    rival.Priority = 5;
    StepFrames(1);
    EXPECT_EQ(LiveName(), "low");
    (void)low;
}

TEST_F(CameraBrainTest, DisabledOrInactiveCameraIsNeverLive) {
    struct Case {
        const char* how;
        void (*apply)(VirtualCamera&);
    };
    const Case cases[] = {
        {"component disabled", [](VirtualCamera& v) { v.SetEnabled(false); }},
        {"object inactive", [](VirtualCamera& v) { v.gameObject().SetActive(false); }},
        {"parent inactive",
         [](VirtualCamera& v) {
             auto& parent = GameObject::Create("parent");
             v.transform().SetParent(&parent.transform());
             parent.SetActive(false);
         }},
        {"destroyed", [](VirtualCamera& v) { Destroy(&v.gameObject()); }},
    };
    MakeCamera("fallback", 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        auto& top = MakeCamera(std::string("top ") + c.how, 1000);
        StepFrames(1);
        ASSERT_EQ(LiveName(), top.Name());
        c.apply(top);
        StepFrames(2);
        EXPECT_EQ(LiveName(), "fallback");
    }
}

TEST_F(CameraBrainTest, BlendMovesFromTheOldPoseToTheNewOverItsTime) {
    brain->DefaultBlend = {CameraBlendStyle::Linear, 1.0f};
    auto& a = MakeCamera("a", 10, {0, 0, 0});
    auto& b = MakeCamera("b", 5, {10, 0, 0});
    StepFrames(1);
    EXPECT_FALSE(brain->IsBlending()) << "the first camera cuts in";
    EXPECT_EQ(brain->transform().position(), a.transform().position());

    b.Priority = 20;
    StepFrames(1);
    ASSERT_TRUE(brain->IsBlending());
    auto blend = *brain->ActiveBlend();
    EXPECT_EQ(blend.from, Handle<VirtualCamera>(&a));
    EXPECT_EQ(blend.to, Handle<VirtualCamera>(&b));
    EXPECT_FLOAT_EQ(blend.duration, 1.0f);
    EXPECT_FLOAT_EQ(blend.time, 0.0f);
    EXPECT_EQ(brain->transform().position(), Vector3(0, 0, 0)) << "no jump on the first frame";

    StepFrames(30);
    EXPECT_NEAR(brain->ActiveBlend()->time, 0.5f, 1e-4f);
    EXPECT_NEAR(brain->transform().position().x, 5.0f, 1e-3f);
    EXPECT_EQ(LiveName(), "b") << "the incoming camera is live during the blend";

    StepFrames(30);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_FALSE(brain->ActiveBlend().has_value());
    EXPECT_EQ(brain->transform().position(), Vector3(10, 0, 0));
}

TEST_F(CameraBrainTest, BlendTimeFollowsTheChosenClock) {
    brain->DefaultBlend = {CameraBlendStyle::Linear, 1.0f};
    MakeCamera("a", 10);
    auto& b = MakeCamera("b", 5, {10, 0, 0});
    StepFrames(1);
    b.Priority = 20;
    StepFrames(1);
    Time::SetTimeScale(0.0f);
    StepFrames(30);
    EXPECT_FLOAT_EQ(brain->ActiveBlend()->time, 0.0f) << "a paused game holds the blend";
    brain->IgnoreTimeScale = true;
    StepFrames(30);
    EXPECT_NEAR(brain->ActiveBlend()->time, 0.5f, 1e-4f);
}

TEST_F(CameraBrainTest, BlendStyleShapesTheWeight) {
    EXPECT_FLOAT_EQ(CameraBlendDefinition::Curve(CameraBlendStyle::Linear, 0.25f), 0.25f);
    EXPECT_LT(CameraBlendDefinition::Curve(CameraBlendStyle::EaseInOut, 0.25f), 0.25f);
    EXPECT_GT(CameraBlendDefinition::Curve(CameraBlendStyle::EaseInOut, 0.75f), 0.75f);
    EXPECT_FLOAT_EQ(CameraBlendDefinition::Curve(CameraBlendStyle::EaseInOut, 0.5f), 0.5f);
    for (auto style : {CameraBlendStyle::EaseInOut, CameraBlendStyle::EaseIn, CameraBlendStyle::EaseOut,
                       CameraBlendStyle::HardIn, CameraBlendStyle::HardOut, CameraBlendStyle::Linear}) {
        EXPECT_FLOAT_EQ(CameraBlendDefinition::Curve(style, 0.0f), 0.0f);
        EXPECT_FLOAT_EQ(CameraBlendDefinition::Curve(style, 1.0f), 1.0f);
    }
}

TEST_F(CameraBrainTest, CustomBlendForAPairWinsOverTheDefault) {
    brain->DefaultBlend = {CameraBlendStyle::EaseInOut, 2.0f};
    brain->CustomBlends = {{"a", "b", {CameraBlendStyle::Linear, 0.5f}},
                           {"", "c", {CameraBlendStyle::Cut, 0.0f}},
                           {"b", "", {CameraBlendStyle::EaseIn, 1.0f}}};
    auto& a = MakeCamera("a", 10);
    auto& b = MakeCamera("b", 1);
    auto& c = MakeCamera("c", 1);
    StepFrames(1);
    struct Step {
        VirtualCamera* to;
        bool blends;
        float duration;
    };
    const Step steps[] = {{&b, true, 0.5f}, {&a, true, 1.0f}, {&c, false, 0.0f}, {&a, true, 2.0f}};
    int priority = 20;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.to->Name());
        s.to->Priority = priority++;
        StepFrames(1);
        ASSERT_EQ(LiveName(), s.to->Name());
        ASSERT_EQ(brain->IsBlending(), s.blends);
        if (s.blends) {
            EXPECT_FLOAT_EQ(brain->ActiveBlend()->duration, s.duration);
        }
        StepSeconds(3.0);
    }
}

TEST_F(CameraBrainTest, InterruptedBlendStartsFromTheViewOnScreen) {
    brain->DefaultBlend = {CameraBlendStyle::Linear, 1.0f};
    MakeCamera("a", 10, {0, 0, 0});
    auto& b = MakeCamera("b", 5, {10, 0, 0});
    auto& c = MakeCamera("c", 5, {0, 10, 0});
    StepFrames(1);
    b.Priority = 20;
    StepFrames(31); // half way to b
    Vector3 midway = brain->transform().position();
    c.Priority = 30;
    StepFrames(1);
    EXPECT_EQ(brain->transform().position(), midway);
    StepFrames(60);
    EXPECT_EQ(brain->transform().position(), Vector3(0, 10, 0));
}

TEST_F(CameraBrainTest, ActivatedEventReportsEachChangeInOrder) {
    std::vector<std::pair<std::string, std::string>> seen;
    auto name = [](const Handle<VirtualCamera>& h) { return h ? h->Name() : std::string("null"); };
    brain->CameraActivatedEvent.Subscribe(*brain, [&](Handle<VirtualCamera> now, Handle<VirtualCamera> before) {
        seen.emplace_back(name(now), name(before));
        EXPECT_EQ(brain->ActiveVirtualCamera(), now);
    });
    auto& a = MakeCamera("a", 10);
    StepFrames(2);
    auto& b = MakeCamera("b", 20);
    StepFrames(2);
    b.SetEnabled(false);
    StepFrames(2);
    a.SetEnabled(false); // nothing left: no event
    StepFrames(2);
    a.SetEnabled(true);
    StepFrames(1);
    using P = std::pair<std::string, std::string>;
    EXPECT_EQ(seen, (std::vector<P>{{"a", "null"}, {"b", "a"}, {"a", "b"}, {"a", "null"}}));
}

TEST_F(CameraBrainTest, BrainWritesTheLiveCamerasPoseAndLens) {
    auto& target = MakePoint("target", {0, 0, 20});
    auto& anchor = MakePoint("anchor", {2, 0, 0});
    auto& v = MakeCamera("v", 10);
    v.Follow = &anchor;
    v.LookAt = &target;
    v.followOffset = {0, 5, -5};
    v.lens.fieldOfView = 35.0f;
    v.lens.nearClipPlane = 0.5f;
    StepFrames(1);
    EXPECT_EQ(brain->transform().position(), Vector3(2, 5, -5));
    Vector3 toTarget = (target.position() - brain->transform().position()).Normalized();
    EXPECT_NEAR(Vector3::Dot(brain->transform().forward(), toTarget), 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 35.0f);
    EXPECT_FLOAT_EQ(camera->nearClipPlane, 0.5f);

    anchor.SetPosition({-3, 0, 0});
    StepFrames(1);
    EXPECT_EQ(brain->transform().position(), Vector3(-3, 5, -5)) << "the body follows every frame";
}

TEST_F(CameraBrainTest, NoiseWithZeroGainDoesNotShake) {
    auto profile = std::make_shared<NoiseSettings>();
    profile->positionAmplitude = {0.5f, 0.5f, 0.5f};
    profile->rotationAmplitude = {2, 2, 2};
    profile->positionFrequency = profile->rotationFrequency = {3, 3, 3};
    auto& v = MakeCamera("v", 10, {1, 2, 3});
    v.noiseProfile = profile;
    v.AmplitudeGain = 0.0f;
    for (int i = 0; i < 30; ++i) {
        StepFrames(1);
        ASSERT_EQ(brain->transform().position(), Vector3(1, 2, 3));
        ASSERT_EQ(brain->transform().rotation(), Quaternion::Identity());
    }
    v.AmplitudeGain = 1.0f;
    float largest = 0.0f;
    for (int i = 0; i < 30; ++i) {
        StepFrames(1);
        Vector3 off = brain->transform().position() - Vector3(1, 2, 3);
        largest = std::max(largest, off.Magnitude());
        ASSERT_LE(std::fabs(off.x), 0.5f + 1e-5f);
    }
    EXPECT_GT(largest, 0.01f) << "a gain of 1 shakes";
}

TEST_F(CameraBrainTest, ShakeReplaysIdenticallyAfterARestartWithTheSameSeed) {
    auto run = [&] {
        auto profile = std::make_shared<NoiseSettings>();
        profile->positionAmplitude = {1, 1, 0};
        profile->rotationAmplitude = {0, 0, 3};
        auto& v = MakeCamera("v", 10);
        v.noiseProfile = profile;
        v.AmplitudeGain = 2.0f;
        v.FrequencyGain = 1.5f;
        std::vector<float> trace;
        for (int i = 0; i < 40; ++i) {
            StepFrames(1);
            trace.push_back(brain->transform().position().x);
            trace.push_back(brain->transform().eulerAngles().z);
        }
        return trace;
    };
    auto first = run();
    RestartApplication();
    LoadTestScene();
    BuildRig();
    auto second = run();
    EXPECT_EQ(first, second);
    EXPECT_EQ(LiveName(), "v") << "the brain runs in the new application";
}

} // namespace
