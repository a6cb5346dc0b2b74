#pragma once
// What a frame's commands should leave at a screen point, worked out without SDL: the polygons
// holding the point, blended in order over the host's clear colour. Where SDL may round either
// way (within a pixel and a half of an edge or a clip), under text or a picture, or on a colour gradient,
// there is no prediction.
#include <cmath>
#include <string>

#include "engine/render/RenderFrame.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextMeasurer.h"
#include "tests/engine/sdl/SdlFixture.h"

namespace SdlTests {

struct Prediction {
    bool known = false;
    Engine::Color color;
    const Engine::RenderCommand* top = nullptr; // the last polygon holding the point
};

inline float DistanceToSegment(Engine::Vector2 p, Engine::Vector2 a, Engine::Vector2 b) {
    Engine::Vector2 ab = b - a;
    float len2 = ab.SqrMagnitude();
    float t = len2 > 0 ? Engine::Mathf::Clamp01(Engine::Vector2::Dot(p - a, ab) / len2) : 0.0f;
    return Engine::Vector2::Distance(p, a + ab * t);
}

inline bool UnderText(const Engine::RenderText& t, Engine::Vector2 p) {
    const Engine::ITextMeasurer& m = Engine::TextMeasurer::Current();
    float width = 0;
    for (char32_t c : Engine::RichText::DecodeUtf8(t.text)) width += m.Advance(c, t.pixelSize, t.bold, t.italic);
    Engine::Vector2 d = p - t.origin;
    float along = Engine::Vector2::Dot(d, t.right), up = Engine::Vector2::Dot(d, t.up);
    float pad = 0.25f * t.pixelSize + 2;
    return along > -pad && along < width + pad && up > -0.35f * t.pixelSize - 2 && up < 1.05f * t.pixelSize + 2;
}

// 0 outside, 1 inside, -1 too close to an edge to tell.
inline int Inside(const Engine::RenderFrame& frame, const Engine::RenderCommand& c, Engine::Vector2 p) {
    constexpr float margin = 1.5f;
    if (c.clipped) {
        const Engine::Rect& r = c.clip;
        if (p.x < r.xMin() - margin || p.x > r.xMax() + margin || p.y < r.yMin() - margin || p.y > r.yMax() + margin) return 0;
        if (p.x < r.xMin() + margin || p.x > r.xMax() - margin || p.y < r.yMin() + margin || p.y > r.yMax() - margin) return -1;
    }
    auto vs = frame.Vertices(c);
    Engine::Rect b = frame.Bounds(c);
    if (p.x < b.xMin() - margin || p.x > b.xMax() + margin || p.y < b.yMin() - margin || p.y > b.yMax() + margin) return 0;
    for (std::size_t i = 0; i < vs.size(); ++i)
        if (DistanceToSegment(p, vs[i].position, vs[(i + 1) % vs.size()].position) < margin) return -1;
    return RenderTests::PolygonContains(frame, c, p) ? 1 : 0;
}

inline Prediction Predict(const Engine::RenderFrame& frame, Engine::Vector2 p, Engine::Color clear) {
    Prediction out;
    Engine::Color dst = clear;
    for (const Engine::RenderCommand& c : frame.commands) {
        if (c.type == Engine::RenderCommandType::Text) {
            if (UnderText(frame.Text(c), p)) return out;
            continue;
        }
        if (c.type == Engine::RenderCommandType::Picture) {
            // A picture's pixels are the glyph's own: nothing is predicted under its quad.
            if (frame.Bounds(c).Contains(p)) return out;
            continue;
        }
        int inside = Inside(frame, c, p);
        if (inside < 0) return out;
        if (inside == 0) continue;
        auto vs = frame.Vertices(c);
        Engine::Color src = vs[0].color;
        for (const Engine::RenderVertex& v : vs)
            if (!(v.color == src)) return out;
        float a = Engine::Mathf::Clamp01(src.a);
        dst = {src.r * a + dst.r * (1 - a), src.g * a + dst.g * (1 - a), src.b * a + dst.b * (1 - a), 1};
        out.top = &c;
    }
    out.known = true;
    out.color = dst;
    return out;
}

// A few blended layers of 8-bit rounding.
inline constexpr int BlendTolerance = 6;

struct Seen {
    int visible = 0; // sample points where the element is on top
    int wrong = 0;   // ... whose pixel is not the predicted colour
    std::string firstWrong;
};

// Samples the element's drawn bounds; where it is the topmost polygon, the picture must show the
// predicted colour.
inline Seen Look(const Engine::PngImage& shot, const Engine::RenderFrame& frame, const Engine::Object* source) {
    Seen seen;
    for (const Engine::RenderCommand* c : frame.CommandsOf(source)) {
        if (c->type != Engine::RenderCommandType::Polygon) continue;
        Engine::Rect b = frame.Bounds(*c);
        for (int i = 1; i < 8; ++i) {
            for (int j = 1; j < 8; ++j) {
                Engine::Vector2 p{std::floor(b.x + b.width * static_cast<float>(i) / 8) + 0.5f,
                                  std::floor(b.y + b.height * static_cast<float>(j) / 8) + 0.5f};
                Prediction pr = Predict(frame, p, HostClear());
                if (!pr.known || pr.top == nullptr || pr.top->source != source) continue;
                ++seen.visible;
                Rgb actual = PixelAt(shot, p.x, p.y), expected = ToRgb(pr.color);
                if (!Near(actual, expected, BlendTolerance) && seen.wrong++ == 0)
                    seen.firstWrong = "at (" + std::to_string(p.x) + ", " + std::to_string(p.y) + "): " +
                                      Describe(actual) + " instead of " + Describe(expected);
            }
        }
    }
    return seen;
}

} // namespace SdlTests
