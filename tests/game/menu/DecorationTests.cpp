// The self-running decorations: tween effects, rainbow text, the sliding strip and the
// transform helpers.
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/platform/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/menu/Effect.h"
#include "game/menu/FitSpriteToCamera.h"
#include "game/menu/LookAtCamera.h"
#include "game/menu/RainbowText.h"
#include "game/menu/RotateOverTime.h"
#include "game/menu/SlidingElements.h"
#include "tests/support/EngineFixture.h"

using namespace Engine;
using Quellor::Game::RainbowText;

namespace {

class DecorationTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        LoadTestScene();
        canvas = &GameObject::Create<RectTransform>("Canvas").AddComponent<Canvas>();
    }
    // An Effect configured before it is enabled, as the editor's values are.
    Quellor::Game::Effect& MakeEffect(const std::function<void(Quellor::Game::Effect&)>& configure) {
        auto& go = GameObject::Create<RectTransform>("Effect", &canvas->transform());
        auto& effect = go.AddComponent<Quellor::Game::Effect>();
        effect.SetEnabled(false);
        DOTween::KillAll();
        configure(effect);
        effect.SetEnabled(true);
        return effect;
    }
    Canvas* canvas = nullptr;
};

TEST_F(DecorationTest, EffectWithoutLoopPlaysEachEffectOnce) {
    auto& effect = MakeEffect([](Quellor::Game::Effect& e) {
        e.loop = false;
        e.useScale = true;
        e.useRotate = true;
        e.rotateAxis = {0, 0, 90};
    });
    StepSeconds(1.1);
    EXPECT_EQ(effect.transform().localScale(), Vector3(1.2f, 1.2f, 1));
    EXPECT_NEAR(effect.transform().eulerAngles().z, 90, 1e-3f);
    EXPECT_FALSE(DOTween::IsTweening(effect.transform()));
}

TEST_F(DecorationTest, EffectFadeNeedsACanvasGroupAndOutlivesADisable) {
    auto& withoutGroup = MakeEffect([](Quellor::Game::Effect& e) {
        e.useFade = true;
        e.useScale = true;
    });
    EXPECT_EQ(DOTween::TotalPlayingTweens(), 1) << "only the scale runs";
    withoutGroup.SetEnabled(false);

    auto& effect = MakeEffect([](Quellor::Game::Effect& e) {
        e.useFade = true;
        e.useScale = true;
        e.canvasGroup = &e.gameObject().AddComponent<CanvasGroup>();
    });
    EXPECT_FLOAT_EQ(effect.canvasGroup->alpha, 0.2f) << "fadeMin at once";
    StepSeconds(0.3);
    effect.SetEnabled(false);
    EXPECT_FALSE(DOTween::IsTweening(effect.transform()));
    EXPECT_TRUE(DOTween::IsTweening(*effect.canvasGroup));
}

TEST(RainbowTextColoursTest, HexAndRainbowTexts) {
    struct HexCase {
        const char* text;
        Color color;
    };
    const HexCase hexes[] = {
        {"#FF000080", {1, 0, 0, 128 / 255.0f}},
        {"00FF00", {0, 1, 0, 1}},
        {"0x0000FF", {0, 0, 1, 1}},
    };
    for (const auto& c : hexes) EXPECT_EQ(RainbowText::hexToColor(c.text), c.color) << c.text;

    struct StepCase {
        int steps, step;
        const char* text;
    };
    const StepCase rainbow[] = {
        {30, 0, "#FF0000"}, {6, 1, "#FFFF00"},  {6, 2, "#00FF00"},  {6, 4, "#0000FF"},
        {6, 6, "#FF0000"},  {12, 1, "#FF7F00"}, {6, -1, "#000000"},
    };
    for (const auto& c : rainbow) EXPECT_EQ(RainbowText::Rainbow(c.steps, c.step), c.text) << c.steps << "/" << c.step;
}

TEST_F(DecorationTest, RainbowTextMovesOneStepPerRefresh) {
    auto& go = GameObject::Create<RectTransform>("Title", &canvas->transform());
    auto& text = go.AddComponent<Text>();
    text.SetText("abc");
    auto& rainbow = go.AddComponent<RainbowText>();
    rainbow.refreshSpeed = 0.5f;
    StepFrames(1);
    EXPECT_EQ(rainbow.count, 1);
    EXPECT_EQ(text.GetCharacterColor(0), RainbowText::hexToColor(RainbowText::Rainbow(15, 0)));
    EXPECT_EQ(text.GetCharacterColor(2), RainbowText::hexToColor(RainbowText::Rainbow(15, 2)));
    StepSeconds(0.55);
    EXPECT_EQ(rainbow.count, 2);
    EXPECT_EQ(text.GetCharacterColor(0), RainbowText::hexToColor(RainbowText::Rainbow(15, 1)));
}

TEST_F(DecorationTest, SlidingStripWrapsElementsAroundTheCanvas) {
    const float width = canvas->rectTransform()->rect().width;
    auto makeElement = [&](float x) {
        auto& go = GameObject::Create<RectTransform>("Element", &canvas->transform());
        RectTransform* rect = RectTransform::Of(go);
        rect->SetAnchors({0, 0.5f}, {0, 0.5f});
        rect->SetSizeDelta({100, 50});
        rect->SetAnchoredPosition({x, 7});
        return Handle<RectTransform>(rect);
    };
    auto& go = GameObject::Create<RectTransform>("Strip", &canvas->transform());
    auto& strip = go.AddComponent<Quellor::Game::SlidingElements>();
    strip.speed = 100;
    strip.direction = 1;
    auto only = makeElement(width - 1);
    strip.slidingElements = {only};
    ASSERT_TRUE(RunUntil([&] { return only->anchoredPosition().x < width - 1; }, 10));
    // Alone, it is both ends of the strip: it wraps onto itself, one width back.
    EXPECT_NEAR(only->anchoredPosition().x, width + 1 - 100, 1e-3f);
    EXPECT_FLOAT_EQ(only->anchoredPosition().y, 7);

    auto a = makeElement(1);
    auto b = makeElement(200);
    strip.direction = -1;
    strip.slidingElements = {a, b};
    // A physics step moves 2 units: a passes 0 and goes behind b, which then moves on.
    ASSERT_TRUE(RunUntil([&] { return a->anchoredPosition().x > 100; }, 10));
    EXPECT_NEAR(a->anchoredPosition().x, 300, 1e-3f);
    EXPECT_NEAR(b->anchoredPosition().x, 198, 1e-3f);
    EXPECT_EQ(strip.GetRectTransformOnBack(), b.Get());
    EXPECT_EQ(strip.GetRectTransformOnForward(), a.Get());
}

TEST_F(DecorationTest, TransformHelpersTurnTheirObjects) {
    auto& spinner = GameObject::Create("Spinner");
    spinner.AddComponent<Quellor::Game::RotateOverTime>().speed = 45;
    StepSeconds(1.0);
    EXPECT_NEAR(spinner.transform().eulerAngles().z, 45, 1.0f);

    auto& cameraObject = GameObject::Create("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.AddComponent<Camera>();
    cameraObject.transform().SetPosition({0, 0, -10});
    auto& facing = GameObject::Create("Sign");
    facing.AddComponent<Quellor::Game::LookAtCamera>();
    auto& flipped = GameObject::Create("Flipped");
    flipped.AddComponent<Quellor::Game::LookAtCamera>().flip = true;
    StepFrames(2);
    EXPECT_EQ(facing.transform().forward(), Vector3(0, 0, -1));
    EXPECT_EQ(flipped.transform().forward(), Vector3(0, 0, 1));
}

// The sprite fills the orthographic view across its height or width, measured at scale 1.
TEST_F(DecorationTest, FitSpriteToCameraScalesTheSpriteToTheView) {
    Screen::SetSize(540, 960);
    auto& cameraObject = GameObject::Create("Main Camera");
    cameraObject.tag = "MainCamera";
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 5.0f;
    auto& backdrop = GameObject::Create("Backdrop");
    auto& sr = backdrop.AddComponent<SpriteRenderer>();
    sr.sprite = "panel";
    sr.size = {2.0f, 4.0f};
    struct Case {
        const char* what;
        bool vertical;
        float expected;
    };
    const Case cases[] = {
        {"vertical: the view's 10 units over the sprite's 4", true, 2.5f},
        {"horizontal: 10 x 540/960 units over the sprite's 2", false, 5.0f * 0.5625f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        backdrop.transform().SetLocalScale({3, 7, 9}); // measured at scale 1, not at this
        Quellor::Game::FitSpriteToCamera::Fit(&camera, &sr, c.vertical);
        EXPECT_EQ(backdrop.transform().localScale(), Vector3(c.expected, c.expected, 1));
    }

    // Nothing to fit: the scale stays as it was.
    backdrop.transform().SetLocalScale({3, 3, 3});
    Quellor::Game::FitSpriteToCamera::Fit(nullptr, &sr, true);
    Quellor::Game::FitSpriteToCamera::Fit(&camera, nullptr, true);
    sr.sprite.clear();
    Quellor::Game::FitSpriteToCamera::Fit(&camera, &sr, true);
    EXPECT_EQ(backdrop.transform().localScale(), Vector3(3, 3, 3));

    // A sprite of no height would need an infinite scale: it keeps scale 1, with a warning.
    sr.sprite = "panel";
    sr.size = {2.0f, 0.0f};
    Quellor::Game::FitSpriteToCamera::Fit(&camera, &sr, true);
    EXPECT_EQ(backdrop.transform().localScale(), Vector3::One());
    EXPECT_TRUE(logs->Contains("FitSpriteToCamera: the sprite of 'Backdrop' has no height to fit"));
}

// On its own it fits a frame after it starts, across the height on a handheld.
TEST_F(DecorationTest, FitSpriteToCameraFitsItsOwnSpriteAFrameAfterItStarts) {
    Screen::SetSize(540, 960);
    auto& cameraObject = GameObject::Create("Main Camera");
    cameraObject.tag = "MainCamera";
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 4.0f;
    auto& backdrop = GameObject::Create("Backdrop");
    auto& sr = backdrop.AddComponent<SpriteRenderer>();
    sr.sprite = "panel";
    sr.size = {1.0f, 2.0f};
    backdrop.AddComponent<Quellor::Game::FitSpriteToCamera>();
    StepFrames(1);
    EXPECT_EQ(backdrop.transform().localScale(), Vector3::One()) << "not yet in the frame it starts";
    StepFrames(1);
    EXPECT_EQ(backdrop.transform().localScale(), Vector3(4, 4, 1));
}

} // namespace
