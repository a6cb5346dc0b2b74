#include "engine/render/UIDrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/render/PictureGlyphs.h"
#include "engine/render/Polygon2D.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RuntimeTextures.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasurer.h"

namespace Engine {

namespace {

constexpr float UnderlineOffset = 0.12f;    // below the baseline, in font sizes
constexpr float UnderlineThickness = 0.07f; // in font sizes

Vector2 XY(Vector3 v) { return {v.x, v.y}; }

Vector2 Unit(Vector3 v, Vector2 fallback) {
    Vector2 d{v.x, v.y};
    float m = d.Magnitude();
    return m > 1e-6f ? d / m : fallback;
}

struct Emitter {
    const UIDrawItem& item;
    const Matrix4x4& matrix;
    RenderFrame& out;

    void Polygon(const Polygon2D::Points& local, Color color) {
        if (local.size() < 3) return;
        Polygon2D::Points screen;
        screen.reserve(local.size());
        for (const Vector2& p : local) screen.push_back(XY(matrix.MultiplyPoint({p.x, p.y, 0})));
        out.AddPolygon(RenderPass::UI, item.graphic, screen, color);
    }

    // Text on one line, its baseline-left at a local point; size in local units.
    void Text(const std::string& text, Vector2 localOrigin, float size, bool bold, bool italic, Color color) {
        RenderText t;
        t.text = text;
        t.pixelSize = size * item.pixelsPerUnit;
        t.bold = bold;
        t.italic = italic;
        t.color = color;
        t.origin = XY(matrix.MultiplyPoint({localOrigin.x, localOrigin.y, 0}));
        t.right = Unit(matrix.MultiplyVector({1, 0, 0}), {1, 0});
        t.up = Unit(matrix.MultiplyVector({0, 1, 0}), {0, 1});
        out.AddText(RenderPass::UI, item.graphic, std::move(t));
    }
};

// The radial fill's wedge: its apex, and the direction it starts from; the sweep's size follows
// the method and its direction the clockwise flag (clockwise is towards lower angles, y up).
void RadialWedge(const Image& image, const Rect& r, Vector2& apex, float& startDegrees, float& fullSweep) {
    int origin = ((image.fillOrigin % 4) + 4) % 4;
    bool cw = image.fillClockwise;
    switch (image.fillMethod) {
    case FillMethod::Radial90: {
        const Vector2 corners[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
        static constexpr float inward[4] = {45.0f, -45.0f, -135.0f, 135.0f};
        apex = corners[origin];
        startDegrees = inward[origin] + (cw ? 45.0f : -45.0f);
        fullSweep = 90.0f;
        break;
    }
    case FillMethod::Radial180: {
        const Vector2 edges[4] = {{r.center().x, r.yMin()}, {r.xMin(), r.center().y}, {r.center().x, r.yMax()}, {r.xMax(), r.center().y}};
        static constexpr float inward[4] = {90.0f, 0.0f, -90.0f, 180.0f};
        apex = edges[origin];
        startDegrees = inward[origin] + (cw ? 90.0f : -90.0f);
        fullSweep = 180.0f;
        break;
    }
    default: {
        static constexpr float start[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
        apex = r.center();
        startDegrees = start[origin];
        fullSweep = 360.0f;
        break;
    }
    }
    if (cw) fullSweep = -fullSweep;
}

// The sprite's picture when the backend can draw it, else its letters.
void CenteredGlyph(Emitter& e, const SpriteLook& look, const Rect& r, Color tint) {
    if (PictureGlyphs::Has(look.picture)) {
        float size = look.pictureScale * std::min(r.width, r.height);
        if (!(size > 0.0f)) return;
        RenderPicture p = RenderPicture::Upright(look.picture, r.center(), size, tint);
        for (Vector2& corner : p.corners) corner = XY(e.matrix.MultiplyPoint({corner.x, corner.y, 0}));
        e.out.AddPicture(RenderPass::UI, e.item.graphic, std::move(p));
        return;
    }
    if (look.glyph.empty()) return;
    float size = look.glyphScale * std::min(r.width, r.height);
    if (!(size > 0.0f)) return;
    const ITextMeasurer& m = TextMeasurer::Current();
    float width = 0.0f;
    for (char32_t c : RichText::DecodeUtf8(look.glyph)) width += m.Advance(c, size, look.glyphBold, false);
    FontMetrics fm = m.Metrics(size, look.glyphBold, false);
    Vector2 c = r.center();
    e.Text(look.glyph, {c.x - width * 0.5f, c.y - (fm.ascent - fm.descent) * 0.5f}, size, look.glyphBold, false,
           MultiplyColor(look.glyphColor, tint));
}

void DrawLook(Emitter& e, const SpriteLook& look, const Rect& drawing, const Image* filled) {
    Color body = MultiplyColor(look.color, e.item.color);
    Polygon2D::Points outline = look.Outline(drawing);
    if (filled == nullptr || filled->type != ImageType::Filled || filled->fillAmount() >= 1.0f) {
        e.Polygon(outline, body);
    } else if (filled->fillAmount() > 0.0f) {
        if (filled->fillMethod == FillMethod::Horizontal || filled->fillMethod == FillMethod::Vertical) {
            e.Polygon(Polygon2D::ClipToRect(outline, filled->GetFilledRect()), body);
        } else {
            Vector2 apex;
            float start = 0.0f, sweep = 0.0f;
            RadialWedge(*filled, drawing, apex, start, sweep);
            for (const auto& piece : Polygon2D::ClipWedge(outline, apex, start, sweep * filled->fillAmount())) e.Polygon(piece, body);
        }
    }
    CenteredGlyph(e, look, drawing, e.item.color);
}

// A runtime picture (a video frame) fitted inside the rectangle with its own aspect, centred;
// nothing until it has pixels, so the panel behind it shows.
void DrawRuntimePicture(Emitter& e, const RawImage& raw, const RuntimePicture& picture, const Rect& r) {
    if (!picture.HasPixels() || !(r.width > 0.0f) || !(r.height > 0.0f)) return;
    const float shownW = std::max(raw.uvRect.width, 1e-6f) * static_cast<float>(picture.width);
    const float shownH = std::max(raw.uvRect.height, 1e-6f) * static_cast<float>(picture.height);
    float w = r.width, h = r.height;
    if (shownW * r.height > shownH * r.width)
        h = r.width * shownH / shownW;
    else
        w = r.height * shownW / shownH;
    const Vector2 c = r.center();
    RenderTexture t;
    t.texture = raw.texture;
    const Vector2 local[4] = {{c.x - w / 2, c.y + h / 2}, {c.x + w / 2, c.y + h / 2}, {c.x + w / 2, c.y - h / 2}, {c.x - w / 2, c.y - h / 2}};
    for (int i = 0; i < 4; ++i) t.corners[static_cast<std::size_t>(i)] = XY(e.matrix.MultiplyPoint({local[i].x, local[i].y, 0}));
    // uvRect counts from the bottom-left as the UI does; the picture's rows run from the top.
    t.uv = {raw.uvRect.x, 1.0f - raw.uvRect.y - raw.uvRect.height, raw.uvRect.width, raw.uvRect.height};
    t.tint = e.item.color;
    t.width = picture.width;
    t.height = picture.height;
    t.version = picture.version;
    e.out.AddTexture(RenderPass::UI, e.item.graphic, std::move(t));
}

void DrawText(Emitter& e, const Text& text) {
    for (const TextDrawRun& run : text.BuildDrawRuns()) {
        Color c = MultiplyColor(run.color, e.item.tint);
        e.Text(run.text, {run.x, run.baseline}, run.fontSize, run.bold, run.italic, c);
        if (run.underline && run.width > 0.0f) {
            float y = run.baseline - run.fontSize * UnderlineOffset;
            float thickness = std::max(run.fontSize * UnderlineThickness, 1.0f / std::max(e.item.pixelsPerUnit, 1e-3f));
            e.Polygon(Polygon2D::Rectangle({run.x, y - thickness, run.width, thickness}), c);
        }
    }
}

} // namespace

void UIDrawList::Collect(RenderFrame& out) { Append(UIDrawWalk::Collect(), SpriteRegistry::Instance(), out); }

void UIDrawList::Append(const std::vector<UIDrawItem>& items, const SpriteRegistry& sprites, RenderFrame& out) {
    for (const UIDrawItem& item : items) {
        if (!item.drawn || item.graphic == nullptr || item.color.a <= 0.0f) continue;
        const RectTransform* rt = item.graphic->rectTransform();
        if (rt == nullptr) continue;
        out.SetClip(item.clipped, item.clipRect);
        Matrix4x4 matrix = rt->localToWorldMatrix();
        Emitter e{item, matrix, out};
        switch (item.kind) {
        case UIDrawKind::Image: {
            const auto& image = static_cast<const Image&>(*item.graphic);
            DrawLook(e, sprites.Resolve(image.sprite()), image.GetDrawingRect(), &image);
            break;
        }
        case UIDrawKind::RawImage: {
            const auto& raw = static_cast<const RawImage&>(*item.graphic);
            if (const IRuntimePictureSource* source = RuntimeTextures::Find(raw.texture))
                DrawRuntimePicture(e, raw, source->CurrentPicture(), rt->rect());
            else
                DrawLook(e, sprites.Resolve(raw.texture), rt->rect(), nullptr);
            break;
        }
        case UIDrawKind::Text:
            DrawText(e, static_cast<const Text&>(*item.graphic));
            break;
        case UIDrawKind::Other:
            break;
        }
    }
    out.SetClip(false);
}

} // namespace Engine
