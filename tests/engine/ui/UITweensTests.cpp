#include <vector>

#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "tests/engine/ui/UIFixture.h"

using namespace Engine;

namespace {

class UITweensTest : public UITest::UIFixture {};

TEST_F(UITweensTest, ShortcutsReachTheirEndValues) {
    auto& canvas = MakeCanvas();
    auto& rt = MakeRect("panel", canvas.transform(), {100, 100}, {10, 20});
    auto& group = rt.gameObject().AddComponent<CanvasGroup>();
    auto& image = rt.gameObject().AddComponent<Image>();
    auto& text = MakeRect("label", rt, {50, 20}).gameObject().AddComponent<Text>();
    auto& slider = MakeRect("slider", rt, {50, 20}).gameObject().AddComponent<Slider>();
    slider.SetMaxValue(10);
    std::vector<float> values;
    slider.onValueChanged.AddListener([&](float v) { values.push_back(v); });
    text.SetColor({1, 0, 0, 1});

    DOFade(group, 0, 1).SetEase(Ease::Linear);
    DOFade(text, 0.5f, 1).SetEase(Ease::Linear);
    DOColor(image, {0, 0, 1, 0}, 1).SetEase(Ease::Linear);
    DOAnchorPosX(rt, 110, 1).SetEase(Ease::Linear);
    DOSizeDelta(rt, {300, 100}, 1).SetEase(Ease::Linear);
    DOFillAmount(image, 0, 1).SetEase(Ease::Linear);
    DOValue(slider, 10, 1).SetEase(Ease::Linear);
    StepSeconds(0.5);
    EXPECT_NEAR(group.alpha, 0.5f, 0.05f);
    EXPECT_NEAR(rt.anchoredPosition().x, 60, 5);
    EXPECT_NEAR(rt.anchoredPosition().y, 20, 1e-4f) << "only x moves";
    StepSeconds(0.6);
    EXPECT_EQ(group.alpha, 0.0f);
    EXPECT_EQ(text.color(), Color(1, 0, 0, 0.5f));
    EXPECT_EQ(image.color(), Color(0, 0, 1, 0));
    EXPECT_EQ(rt.anchoredPosition(), Vector2(110, 20));
    EXPECT_EQ(rt.sizeDelta(), Vector2(300, 100));
    EXPECT_EQ(image.fillAmount(), 0.0f);
    EXPECT_EQ(slider.value(), 10.0f);
    EXPECT_GT(values.size(), 10u);
    EXPECT_EQ(values.back(), 10.0f);

    // A tween on a destroyed target ends quietly.
    DOAnchorPosY(rt, 500, 1);
    StepFrames(2);
    Destroy(&rt.gameObject());
    StepSeconds(1.2);
    EXPECT_EQ(logs->Count(LogLevel::Error), 0);
}

} // namespace
