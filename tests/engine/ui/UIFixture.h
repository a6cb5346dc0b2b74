#pragma once
// A loaded scene with a screen of known size and helpers to build canvases and rectangles.
#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

namespace UITest {

class UIFixture : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Screen::SetSize(400, 800);
        LoadTestScene();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        Engine::Screen::SetSize(Engine::Screen::DefaultWidth, Engine::Screen::DefaultHeight);
    }

    // A root canvas at scale 1 covering the 400x800 screen.
    Engine::Canvas& MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        auto& go = Engine::GameObject::Create<Engine::RectTransform>(name);
        auto& canvas = go.AddComponent<Engine::Canvas>();
        canvas.sortingOrder = sortingOrder;
        return canvas;
    }

    static Engine::RectTransform& RT(Engine::GameObject& go) { return *Engine::RectTransform::Of(go); }

    // A rectangle under `parent`, anchored at a point (centre by default).
    static Engine::RectTransform& MakeRect(const std::string& name, Engine::Transform& parent, Engine::Vector2 size,
                                           Engine::Vector2 anchoredPosition = {}, Engine::Vector2 anchor = {0.5f, 0.5f}) {
        auto& go = Engine::GameObject::Create<Engine::RectTransform>(name, &parent);
        auto& rt = RT(go);
        rt.SetAnchors(anchor, anchor);
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(anchoredPosition);
        return rt;
    }
};

inline void ExpectRect(const Engine::Rect& actual, const Engine::Rect& expected, const char* what = "") {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
}

} // namespace UITest
