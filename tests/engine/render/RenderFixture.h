#pragma once
// A loaded scene with a main camera and helpers that build world drawables, for the draw-list
// tests; the frame is what the null renderer says would be drawn.
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/Core.h"
#include "engine/render/IPictureGlyphs.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/PictureGlyphs.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

namespace RenderTests {

// A picture font that holds the glyphs it is given.
class FakePictureGlyphs final : public Engine::IPictureGlyphs {
public:
    explicit FakePictureGlyphs(std::set<std::string, std::less<>> held) : glyphs(std::move(held)) {}
    bool Has(std::string_view utf8) const override { return glyphs.find(utf8) != glyphs.end(); }

private:
    std::set<std::string, std::less<>> glyphs;
};

inline void InstallPictures(std::set<std::string, std::less<>> held) {
    Engine::PictureGlyphs::Set(std::make_shared<FakePictureGlyphs>(std::move(held)));
}

class RenderFixture : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        if (!buildScene) return;
        LoadTestScene();
        auto& go = Engine::GameObject::Create("Main Camera");
        go.tag = "MainCamera";
        camera = &go.AddComponent<Engine::Camera>();
    }

    // Off for tests that load scenes of their own (no scene, no camera).
    bool buildScene = true;

    // Straight down from 10 units above the origin; world +z is screen up, 96 px per unit.
    void TopDown() {
        camera->transform().SetPosition({0, 10, 0});
        camera->transform().SetRotation(Engine::Quaternion::Euler(90, 0, 0));
        camera->orthographic = true;
        camera->orthographicSize = 5.0f;
    }

    // Up and behind the board, looking at its centre.
    void Perspective(Engine::Vector3 position = {0, 6, -10}) {
        camera->orthographic = false;
        camera->transform().SetPosition(position);
        camera->transform().LookAt({0, 0, 0});
    }

    Engine::ShapeRenderer& MakeShape(const std::string& name, Engine::ShapeKind kind, Engine::Vector3 position,
                                     Engine::Color color = Engine::Color::White()) {
        auto& go = Engine::GameObject::Create(name);
        go.transform().SetPosition(position);
        auto& shape = go.AddComponent<Engine::ShapeRenderer>();
        shape.kind = kind;
        shape.color = color;
        return shape;
    }

    // A root canvas at scale 1 covering the screen.
    static Engine::Canvas& MakeCanvas(int sortingOrder = 0) {
        auto& go = Engine::GameObject::Create<Engine::RectTransform>("Canvas");
        auto& canvas = go.AddComponent<Engine::Canvas>();
        canvas.sortingOrder = sortingOrder;
        return canvas;
    }

    // A rectangle under `parent`, anchored at a point (centre by default).
    static Engine::RectTransform& MakeRect(const std::string& name, Engine::Transform& parent, Engine::Vector2 size,
                                           Engine::Vector2 anchoredPosition = {}, Engine::Vector2 anchor = {0.5f, 0.5f}) {
        auto& go = Engine::GameObject::Create<Engine::RectTransform>(name, &parent);
        auto& rt = *Engine::RectTransform::Of(go);
        rt.SetAnchors(anchor, anchor);
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(anchoredPosition);
        return rt;
    }

    template <class G>
    static G& MakeGraphic(const std::string& name, Engine::Transform& parent, Engine::Vector2 size, Engine::Vector2 position = {},
                          Engine::Vector2 anchor = {0.5f, 0.5f}) {
        return MakeRect(name, parent, size, position, anchor).gameObject().template AddComponent<G>();
    }

    Engine::RenderFrame Frame() const { return Engine::NullRenderer().WouldDraw(); }

    Engine::Vector2 Screen(Engine::Vector3 world) const {
        Engine::Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }

    Engine::Camera* camera = nullptr;
};

// The union of the bounds of every polygon drawing `source`.
inline Engine::Rect PolygonBounds(const Engine::RenderFrame& frame, const Engine::Object* source) {
    bool any = false;
    Engine::Rect out;
    for (const Engine::RenderCommand* c : frame.CommandsOf(source)) {
        if (c->type != Engine::RenderCommandType::Polygon) continue;
        Engine::Rect b = frame.Bounds(*c);
        out = any ? Engine::Rect::MinMaxRect(std::min(out.xMin(), b.xMin()), std::min(out.yMin(), b.yMin()),
                                             std::max(out.xMax(), b.xMax()), std::max(out.yMax(), b.yMax()))
                  : b;
        any = true;
    }
    return out;
}

inline void ExpectRect(const Engine::Rect& actual, const Engine::Rect& expected, const char* what = "") {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
}

inline int CountOf(const Engine::RenderFrame& frame, const Engine::Object* source, Engine::RenderCommandType type) {
    int n = 0;
    for (const Engine::RenderCommand* c : frame.CommandsOf(source)) n += c->type == type ? 1 : 0;
    return n;
}

// Whether a point lies inside a polygon command (a fan around its first vertex, convex).
inline bool PolygonContains(const Engine::RenderFrame& frame, const Engine::RenderCommand& c, Engine::Vector2 p) {
    auto vs = frame.Vertices(c);
    if (vs.size() < 3) return false;
    float sign = 0;
    for (std::size_t i = 0; i < vs.size(); ++i) {
        Engine::Vector2 a = vs[i].position, b = vs[(i + 1) % vs.size()].position;
        float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        if (std::fabs(cross) < 1e-4f) continue;
        if (sign == 0) sign = cross;
        else if ((cross > 0) != (sign > 0)) return false;
    }
    return true;
}

inline float PolygonArea(const Engine::RenderFrame& frame, const Engine::RenderCommand& c) {
    auto vs = frame.Vertices(c);
    float a = 0;
    for (std::size_t i = 0; i < vs.size(); ++i) {
        Engine::Vector2 p = vs[i].position, q = vs[(i + 1) % vs.size()].position;
        a += p.x * q.y - q.x * p.y;
    }
    return std::fabs(a) * 0.5f;
}

} // namespace RenderTests
