#include <cmath>

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/engine/ui/UIFixture.h"

using namespace Engine;

namespace {

class RectTransformTest : public UITest::UIFixture {};

struct ResolveCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Rect local;  // expected rect()
    Rect screen; // expected screen rectangle under a 400x800 canvas at scale 1
};

TEST_F(RectTransformTest, ResolvesAgainstTheParentRect) {
    const ResolveCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {-50, -25, 100, 50}, {150, 375, 100, 50}},
        {"centred, moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {10, -20}, {-50, -25, 100, 50}, {160, 355, 100, 50}},
        {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-200, -400, 400, 800}, {0, 0, 400, 800}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}, {-190, -380, 380, 760}, {10, 20, 380, 760}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {60, 30}, {5, -5}, {0, -30, 60, 30}, {5, 765, 60, 30}},
        {"bottom-right corner", {1, 0}, {1, 0}, {1, 0}, {60, 30}, {-5, 5}, {-60, 0, 60, 30}, {335, 5, 60, 30}},
        {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 100}, {0, 0}, {-200, -100, 400, 100}, {0, 700, 400, 100}},
        {"left column, pivot low", {0, 0}, {0, 1}, {0, 0}, {80, -100}, {0, 50}, {0, 0, 80, 700}, {0, 50, 80, 700}},
    };
    auto& canvas = MakeCanvas();
    for (const auto& c : cases) {
        auto& rt = RT(GameObject::Create<RectTransform>(c.name, &canvas.transform()));
        rt.SetAnchors(c.anchorMin, c.anchorMax);
        rt.SetPivot(c.pivot);
        rt.SetSizeDelta(c.sizeDelta);
        rt.SetAnchoredPosition(c.anchoredPosition);
        UITest::ExpectRect(rt.rect(), c.local, c.name);
        UITest::ExpectRect(rt.ScreenRect(), c.screen, c.name);
        // The same answer when the properties arrive in another order.
        auto& other = RT(GameObject::Create<RectTransform>(c.name, &canvas.transform()));
        other.SetAnchoredPosition(c.anchoredPosition);
        other.SetSizeDelta(c.sizeDelta);
        other.SetPivot(c.pivot);
        other.SetAnchors(c.anchorMin, c.anchorMax);
        UITest::ExpectRect(other.ScreenRect(), c.screen, c.name);
    }
}

TEST_F(RectTransformTest, OffsetsAndEdgeInsetsAgreeWithTheRect) {
    auto& canvas = MakeCanvas();
    auto& rt = RT(GameObject::Create<RectTransform>("panel", &canvas.transform()));
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetOffsetMin({10, 20});
    rt.SetOffsetMax({-30, -40});
    UITest::ExpectRect(rt.ScreenRect(), {10, 20, 360, 740});
    EXPECT_EQ(rt.offsetMin(), Vector2(10, 20));
    EXPECT_EQ(rt.offsetMax(), Vector2(-30, -40));

    rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_NEAR(rt.rect().width, 100, 1e-3f);
    EXPECT_NEAR(rt.sizeDelta().x, -300, 1e-3f);

    struct EdgeCase {
        RectTransform::Edge edge;
        Rect screen;
    };
    const EdgeCase edges[] = {
        {RectTransform::Edge::Left, {15, 0, 50, 800}},
        {RectTransform::Edge::Right, {335, 0, 50, 800}},
        {RectTransform::Edge::Top, {0, 735, 400, 50}},
        {RectTransform::Edge::Bottom, {0, 15, 400, 50}},
    };
    for (const auto& e : edges) {
        auto& r = RT(GameObject::Create<RectTransform>("edge", &canvas.transform()));
        r.SetAnchors({0, 0}, {1, 1});
        r.SetSizeDelta({0, 0});
        r.SetPivot({0.3f, 0.7f});
        r.SetInsetAndSizeFromParentEdge(e.edge, 15, 50);
        UITest::ExpectRect(r.ScreenRect(), e.screen, "edge");
    }
}

TEST_F(RectTransformTest, ChildrenFollowWhenTheParentRectChanges) {
    auto& canvas = MakeCanvas();
    auto& panel = MakeRect("panel", canvas.transform(), {200, 200});
    auto& stretched = RT(GameObject::Create<RectTransform>("fill", &panel));
    stretched.SetAnchors({0, 0}, {1, 1});
    stretched.SetSizeDelta({-20, -20});
    auto& corner = MakeRect("corner", stretched, {10, 10}, {0, 0}, {1, 1});
    EXPECT_EQ(corner.transform().position(), Vector3(290, 490, 0));

    panel.SetSizeDelta({300, 100});
    UITest::ExpectRect(stretched.ScreenRect(), {60, 360, 280, 80});
    // Read through the plain transform: the world position is already right.
    EXPECT_EQ(corner.transform().position(), Vector3(340, 440, 0));
    EXPECT_EQ(corner.anchoredPosition(), Vector2(0, 0));

    panel.SetPivot({0, 0});
    UITest::ExpectRect(panel.ScreenRect(), {200, 400, 300, 100});
    EXPECT_EQ(panel.anchoredPosition(), Vector2(0, 0));

    // A write through Transform moves anchoredPosition with it.
    corner.transform().SetLocalPosition({140, 40, 0});
    EXPECT_EQ(corner.anchoredPosition(), Vector2(0, 0));
    static_cast<Transform&>(corner).SetLocalPosition({150, 40, 0});
    EXPECT_EQ(corner.anchoredPosition(), Vector2(10, 0));
}

TEST_F(RectTransformTest, ReparentingKeepsAnchorsOrTheWorldPosition) {
    auto& canvas = MakeCanvas();
    auto& left = MakeRect("left", canvas.transform(), {100, 100}, {-100, 0});
    auto& right = MakeRect("right", canvas.transform(), {200, 200}, {100, 0});
    auto& a = MakeRect("a", left, {20, 20}, {5, 5}, {0, 0});
    auto& b = MakeRect("b", left, {20, 20}, {5, 5}, {0, 0});

    a.SetParent(&right, false);
    EXPECT_EQ(a.anchoredPosition(), Vector2(5, 5));
    UITest::ExpectRect(a.ScreenRect(), {195, 295, 20, 20});

    Vector3 before = b.position();
    b.SetParent(&right, true);
    EXPECT_EQ(b.position(), before);
    EXPECT_EQ(b.anchoredPosition(), Vector2(-145, 55));

    // Placed through the plain transform while being built (a template placing a copy): kept.
    auto& corner = MakeRect("corner", canvas.transform(), {100, 100});
    corner.SetPivot({0, 0}); // its centre anchor point is now (50, 50) in its own space
    GameObject* placed = nullptr;
    GameObject* untouched = nullptr;
    {
        ConstructionScope scope;
        placed = &GameObject::Create<RectTransform>("placed", &corner);
        placed->transform().SetPosition({210, 420, 0});
        untouched = &GameObject::Create<RectTransform>("untouched", &corner);
    }
    EXPECT_EQ(placed->transform().position(), Vector3(210, 420, 0));
    EXPECT_EQ(RT(*placed).anchoredPosition(), Vector2(-40, -30));
    EXPECT_EQ(untouched->transform().position(), Vector3(250, 450, 0)) << "a new rectangle sits at its anchors";
}

TEST_F(RectTransformTest, CanvasCoversTheScreenAtItsScaleFactor) {
    struct ScaleCase {
        int width, height;
        float match;
        float scale;
    };
    const ScaleCase cases[] = {
        {1080, 1920, 0, 1.0f}, {540, 960, 0, 0.5f}, {1080, 2400, 0, 1.0f}, {1080, 2400, 1, 1.25f},
        // Halfway between width (x2) and height (x0.5) in log space is x1.
        {2160, 960, 0.5f, 1.0f},
    };
    auto& canvas = MakeCanvas();
    auto& scaler = canvas.gameObject().AddComponent<CanvasScaler>();
    auto& button = MakeRect("button", canvas.transform(), {200, 100}, {0, 0}, {0.5f, 0});
    for (const auto& c : cases) {
        Screen::SetSize(c.width, c.height);
        scaler.matchWidthOrHeight = c.match;
        Canvas::ForceUpdateCanvases();
        EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-4f);
        Rect r = canvas.rectTransform()->rect();
        EXPECT_NEAR(r.width, static_cast<float>(c.width) / c.scale, 1e-2f);
        EXPECT_NEAR(r.height, static_cast<float>(c.height) / c.scale, 1e-2f);
        UITest::ExpectRect(canvas.rectTransform()->ScreenRect(), {0, 0, static_cast<float>(c.width), static_cast<float>(c.height)});
        // A bottom-anchored button stays at the bottom centre, scaled.
        UITest::ExpectRect(button.ScreenRect(), {static_cast<float>(c.width) * 0.5f - 100 * c.scale, -50 * c.scale, 200 * c.scale,
                                                 100 * c.scale});
    }
}

TEST_F(RectTransformTest, ScreenPointsMapIntoScaledAndTurnedRects) {
    auto& canvas = MakeCanvas();
    canvas.SetScaleFactor(2);
    Canvas::ForceUpdateCanvases();
    auto& box = MakeRect("box", canvas.transform(), {40, 20});
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(box, {220, 410}, local));
    EXPECT_EQ(local, Vector2(10, 5));
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(box, {239, 419}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(box, {241, 400}));

    // Turned 60 degrees about y (a card flip): the rect looks half as wide on screen.
    box.SetLocalRotation(Quaternion::Euler(0, 60, 0));
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(box, {219, 400}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(box, {221, 400}));
    box.SetLocalRotation(Quaternion::Euler(0, 90, 0));
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(box, {200, 400}, local));

    EXPECT_EQ(RectTransformUtility::WorldToScreenPoint(nullptr, {12, 34, 5}), Vector2(12, 34));
}

} // namespace

namespace {

// A root canvas fits the screen at the end of every frame; skipping the fit when nothing changed
// must still see a resize, and a rect someone moved meanwhile.
TEST_F(RectTransformTest, ARootCanvasRefitsAfterTheScreenIsResizedOrItsRectMoved) {
    auto& canvas = MakeCanvas();
    StepFrames(1);
    auto& rt = RT(canvas.gameObject());
    UITest::ExpectRect(rt.ScreenRect(), {0, 0, 400, 800}, "first fit");
    StepFrames(1);
    Screen::SetSize(600, 300);
    StepFrames(1);
    UITest::ExpectRect(rt.ScreenRect(), {0, 0, 600, 300}, "after a resize");
    rt.SetSizeDelta({10, 10});
    StepFrames(1);
    UITest::ExpectRect(rt.ScreenRect(), {0, 0, 600, 300}, "after its rect was changed");
}

} // namespace
