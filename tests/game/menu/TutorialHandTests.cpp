// The two tutorial hands: their tilt, their loops and what a close or a new use does to a running
// animation.
#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/menu/GameTutorialHand.h"
#include "game/menu/TapTutorialHand.h"
#include "tests/support/EngineFixture.h"

using namespace Engine;

namespace {

class TutorialHandTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        LoadTestScene();
        auto& canvasObject = GameObject::Create<RectTransform>("Canvas");
        canvas = &canvasObject.AddComponent<Canvas>();
    }

    static Image& MakeImage(const std::string& name, Transform& parent) {
        return GameObject::Create<RectTransform>(name, &parent).AddComponent<Image>();
    }

    Yst::Game::TapTutorialHand& MakeTapHand(Vector2 anchoredPosition) {
        auto& go = GameObject::Create<RectTransform>("TapHand", &canvas->transform());
        RectTransform::Of(go)->SetAnchors({0, 0}, {0, 0});
        RectTransform::Of(go)->SetAnchoredPosition(anchoredPosition);
        auto& hand = go.AddComponent<Yst::Game::TapTutorialHand>();
        Image& picture = MakeImage("Hand", go.transform());
        hand.handTransform = picture.rectTransform();
        hand.hand = &picture;
        hand.circle = &MakeImage("Circle", go.transform());
        return hand;
    }

    Quellor::Game::GameTutorialHand& MakeGameHand() {
        auto& go = GameObject::Create<RectTransform>("TutorialHand", &canvas->transform());
        auto& hand = go.AddComponent<Quellor::Game::GameTutorialHand>();
        auto& handObject = GameObject::Create<RectTransform>("Hand", &go.transform());
        RectTransform::Of(handObject)->SetAnchors({0, 0}, {0, 0});
        hand.handTransform = RectTransform::Of(handObject);
        hand.handImage = &handObject.AddComponent<Image>();
        return hand;
    }

    static float TiltOf(const Transform& t) { return Mathf::DeltaAngle(0, t.eulerAngles().z); }

    Canvas* canvas = nullptr;
};

TEST_F(TutorialHandTest, TapHandTiltsByItsSideOfTheScreen) {
    const float half = Screen::Width() * 0.5f;
    struct Case {
        float x;
        float tilt;
    };
    for (const Case& c : {Case{half - 1, -15}, Case{half, -75}, Case{10, -15}, Case{half + 100, -75}}) {
        auto& hand = MakeTapHand({c.x, 300});
        hand.DoAnimation();
        EXPECT_NEAR(TiltOf(hand.transform()), c.tilt, 1e-3f) << "at x " << c.x;
    }
}

TEST_F(TutorialHandTest, TapHandRestartsItsLoopOnceAndCloseFadesItOut) {
    auto& hand = MakeTapHand({100, 100});
    hand.DoAnimation();
    StepFrames(10);
    hand.DoAnimation();
    // The second call killed the first loop and its fades: one loop and two fades remain.
    EXPECT_EQ(DOTween::TotalPlayingTweens(), 3);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(hand.hand->color().a, 1.0f);

    hand.Close();
    EXPECT_FALSE(DOTween::IsTweening(hand.AnimId()));
    StepSeconds(0.4);
    EXPECT_FLOAT_EQ(hand.hand->color().a, 0.0f);
    EXPECT_FLOAT_EQ(hand.circle->color().a, 0.0f);
}

TEST_F(TutorialHandTest, ATapHandUsedAgainSoonAfterClosingStaysVisible) {
    auto& hand = MakeTapHand({100, 100});
    hand.DoAnimation();
    StepSeconds(0.5);
    hand.Close();
    StepSeconds(0.1);
    hand.DoAnimation(); // the pool handed the same hand out again during its fade-out
    EXPECT_EQ(DOTween::TotalPlayingTweens(), 3) << "the fade-outs of the last use are gone";
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(hand.hand->color().a, 1.0f);
    EXPECT_FLOAT_EQ(hand.circle->color().a, 1.0f);
}

TEST_F(TutorialHandTest, TapHandWithAMissingPartWarnsAndStaysStill) {
    auto& hand = MakeTapHand({100, 100});
    hand.circle = nullptr;
    hand.DoAnimation();
    EXPECT_TRUE(logs->Contains("TapTutorialHand: handTransform, hand veya circle null."));
    EXPECT_EQ(DOTween::TotalPlayingTweens(), 0);
}

TEST_F(TutorialHandTest, GameHandTiltComparesScreenPixels) {
    canvas->SetScaleFactor(2);
    auto& hand = MakeGameHand();
    StepFrames(1);
    EXPECT_FALSE(hand.handTransform->gameObject().activeSelf()) << "hidden from the start";

    const float half = Screen::Width() * 0.5f;
    // 0.6 of the width in pixels is 0.3 of it in canvas units: the right half all the same.
    hand.TapAnimation({half * 1.2f, 400, 0});
    EXPECT_TRUE(hand.handTransform->gameObject().activeSelf());
    EXPECT_EQ(hand.handTransform->anchoredPosition(), Vector2(half * 0.6f, 200));
    EXPECT_NEAR(TiltOf(*hand.handTransform), -75, 1e-3f);
    hand.TapAnimation({half - 1, 400, 0});
    EXPECT_NEAR(TiltOf(*hand.handTransform), -15, 1e-3f);
}

TEST_F(TutorialHandTest, GameHandLoopsLastTheirCycles) {
    auto& hand = MakeGameHand();
    EXPECT_NEAR(hand.TapAnimation({10, 10, 0}).Duration(false), 1.5f, 1e-5f);
    // A swipe onto its own starting point still takes the whole cycle.
    EXPECT_NEAR(hand.SwipeAnimation({10, 10, 0}, {10, 10, 0}).Duration(false), 2.65f, 1e-5f);
}

TEST_F(TutorialHandTest, GameHandSwipesToTheTargetAndJumpsBackEachCycle) {
    auto& hand = MakeGameHand();
    hand.SwipeAnimation({100, 100, 0}, {300, 500, 0});
    StepSeconds(0.85 + 1.0 + 0.05); // scale, wait, move, into the short wait
    EXPECT_EQ(hand.handTransform->anchoredPosition(), Vector2(300, 500));
    StepSeconds(0.8); // into the next cycle
    EXPECT_EQ(hand.handTransform->anchoredPosition(), Vector2(100, 100));
}

TEST_F(TutorialHandTest, GameHandHidesAfterCloseUnlessSetUpAgain) {
    auto& hand = MakeGameHand();
    hand.TapAnimation({100, 100, 0});
    StepSeconds(0.5);
    hand.Close();
    StepSeconds(0.4);
    EXPECT_FALSE(hand.handTransform->gameObject().activeSelf());

    hand.TapAnimation({100, 100, 0});
    StepSeconds(0.2);
    hand.Close();
    StepSeconds(0.1);
    hand.TapAnimation({200, 100, 0}); // cuts the fade short: it hides, then shows again
    StepSeconds(0.5);
    EXPECT_TRUE(hand.handTransform->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(hand.handImage->color().a, 1.0f);
}

} // namespace
