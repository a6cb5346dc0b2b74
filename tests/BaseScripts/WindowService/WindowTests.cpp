// A window's show, hide and close steps and the four animations.
#include <gtest/gtest.h>

#include "engine/tween/Tweening.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/BaseScripts/WindowService/WindowFixture.h"

using namespace WindowTests;
using Windows::Window;

namespace {

class WindowTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        service = &Start();
    }
    // A window of the plain template with its own config.
    Window& Make(std::shared_ptr<Windows::WindowAnimation> show, std::shared_ptr<Windows::WindowAnimation> hide) {
        Window* window = service->Create(plainTemplate, nullptr, MakeConfig("custom", std::move(show), std::move(hide)), false);
        EXPECT_NE(window, nullptr);
        Count(*window);
        return *window;
    }
    void Count(Window& window) {
        window.OnShow.AddListener([this](Window&) { ++shown; });
        window.OnHide.AddListener([this](Window&) { ++hidden; });
        window.OnClose.AddListener([this](Window&) { ++closed; });
    }
    Windows::IWindowService* service = nullptr;
    int shown = 0, hidden = 0, closed = 0;
};

TEST_F(WindowTest, ShowAndHideChangeStateOnlyWhenTheyMust) {
    Window& window = Make(std::make_shared<Windows::Fade>(), FadeOut());
    EXPECT_TRUE(window.IsHidden());
    window.Hide();
    EXPECT_EQ(hidden, 0) << "a hidden window does not hide again";
    window.Show(std::any(42)); // the base window ignores the parameter
    window.Show();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(window.CanvasGroup()->blocksRaycasts);
    window.Hide();
    window.Hide();
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(window.CanvasGroup()->blocksRaycasts);
    EXPECT_TRUE(window.IsHidden());
}

TEST_F(WindowTest, DefaultFadeStartsAtZeroAndReachesOneInAFifthOfASecond) {
    Window& window = Make(std::make_shared<Windows::Fade>(), FadeOut());
    window.CanvasGroup()->alpha = 0.7f;
    window.Show();
    EXPECT_FLOAT_EQ(window.CanvasGroup()->alpha, 0.0f) << "the start value is applied at once";
    StepSeconds(0.1);
    EXPECT_NEAR(window.CanvasGroup()->alpha, 0.5f, 0.05f);
    StepSeconds(0.11);
    EXPECT_FLOAT_EQ(window.CanvasGroup()->alpha, 1.0f);
}

TEST_F(WindowTest, CloseRaisesOnceAndDestroysAfterTheHideAnimation) {
    Window& window = Make(std::make_shared<Windows::Fade>(), FadeOut());
    Engine::Handle<Window> handle(window);
    window.Show();
    StepSeconds(0.25);
    window.Close();
    window.Close();
    window.CloseAsync().Forget();
    EXPECT_EQ(closed, 1);
    StepSeconds(0.1);
    EXPECT_TRUE(handle) << "still fading out";
    StepSeconds(0.15);
    EXPECT_FALSE(handle);
}

TEST_F(WindowTest, WindowsThatCannotAnimateAreDestroyedAtOnceOnClose) {
    struct Case {
        const char* what;
        bool show;
        bool hasHideAnimation;
    };
    for (const Case& c : {Case{"never shown", false, true}, Case{"shown, no hide animation", true, false}}) {
        Window& window = Make(std::make_shared<Windows::Fade>(), c.hasHideAnimation ? FadeOut() : nullptr);
        Engine::Handle<Window> handle(window);
        if (c.show) window.Show();
        window.Close();
        StepFrames(1);
        EXPECT_FALSE(handle) << c.what;
    }
    EXPECT_TRUE(logs->Contains("has no hide animation"));
}

TEST_F(WindowTest, ShowAsyncRaisesOnShowWhenItsAnimationEnds) {
    Window& window = Make(std::make_shared<Windows::Fade>(), FadeOut());
    window.CanvasGroup()->blocksRaycasts = false;
    auto task = window.ShowAsync();
    EXPECT_FALSE(window.IsHidden());
    StepSeconds(0.15);
    EXPECT_EQ(shown, 0);
    EXPECT_FALSE(window.CanvasGroup()->blocksRaycasts);
    StepSeconds(0.1);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(window.CanvasGroup()->blocksRaycasts);

    auto hide = window.HideAsync();
    EXPECT_FALSE(window.IsHidden()) << "the state changes at the end";
    StepSeconds(0.25);
    EXPECT_TRUE(hide.IsCompleted());
    EXPECT_TRUE(window.IsHidden());
    EXPECT_EQ(hidden, 1);
}

TEST_F(WindowTest, AsyncStepsOfADestroyedWindowStopQuietly) {
    Window& window = Make(std::make_shared<Windows::Fade>(), FadeOut());
    auto show = window.ShowAsync();
    StepSeconds(0.05);
    Engine::Destroy(&window.gameObject());
    StepSeconds(0.3);
    EXPECT_TRUE(show.IsCompleted());
    EXPECT_FALSE(show.IsFaulted());
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(logs->Count(Engine::LogLevel::Error), 0);
}

TEST_F(WindowTest, SwipesMoveRelativeToWherePlaced) {
    auto in = std::make_shared<Windows::SwipeIn>();
    in->positionOffset = {0, -500};
    auto out = std::make_shared<Windows::SwipeOut>();
    out->positionOffset = {0, -500};
    out->fromAlpha = 1;
    out->toAlpha = 0;
    Window& window = Make(in, out);
    const Engine::Vector3 placed = window.TargetPosition();
    window.Show();
    EXPECT_EQ(window.transform().position(), placed + Engine::Vector3(0, -500, 0));
    StepSeconds(0.1);
    EXPECT_NEAR(window.transform().position().y, placed.y - 250, 10);
    StepSeconds(0.15);
    EXPECT_EQ(window.transform().position(), placed);
    EXPECT_FLOAT_EQ(window.CanvasGroup()->alpha, 1.0f);
    window.Hide();
    StepSeconds(0.25);
    EXPECT_EQ(window.transform().position(), placed + Engine::Vector3(0, -500, 0));
    EXPECT_FLOAT_EQ(window.CanvasGroup()->alpha, 0.0f);
}

TEST_F(WindowTest, ScaledWindowGrowsAndCanBeHitWhileItDoes) {
    auto grow = std::make_shared<Windows::Scale>();
    grow->fromScale = {0.5f, 0.5f};
    grow->duration = 0.4f;
    Window& window = Make(grow, FadeOut());
    window.Show();
    StepSeconds(0.1);
    const Engine::Vector3 scale = window.transform().localScale();
    EXPECT_GT(scale.x, 0.5f);
    EXPECT_LT(scale.x, 1.0f);
    auto* rect = Engine::RectTransform::Of(window.gameObject());
    const Engine::Vector3 centre = window.transform().position();
    EXPECT_TRUE(Engine::RectTransformUtility::RectangleContainsScreenPoint(*rect, {centre.x, centre.y}));
    StepSeconds(0.35);
    EXPECT_EQ(window.transform().localScale(), Engine::Vector3(1, 1, 1));
    EXPECT_FLOAT_EQ(window.CanvasGroup()->alpha, 1.0f);
}

TEST_F(WindowTest, BringToFrontDrawsAboveSiblings) {
    Window& first = Make(std::make_shared<Windows::Fade>(), FadeOut());
    Make(std::make_shared<Windows::Fade>(), FadeOut());
    first.BringToFront();
    EXPECT_EQ(first.transform().GetSiblingIndex(), CanvasChildren() - 1);
}

} // namespace
