#include "engine/render/RenderFrame.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/render/UIDrawList.h"
#include "engine/render/WorldDrawList.h"

namespace Engine {

void RenderFrame::Clear() {
    commands.clear();
    vertices.clear();
    texts.clear();
    pictures.clear();
    textures.clear();
    clipped = false;
    clip = {};
}

void RenderFrame::AddPolygon(RenderPass pass, const Object* source, std::span<const Vector2> points, Color color) {
    if (points.size() < 3 || color.a <= 0.0f) return;
    PushCommand(RenderCommandType::Polygon, pass, source, static_cast<int>(vertices.size()), static_cast<int>(points.size()));
    for (const Vector2& p : points) vertices.push_back({p, color});
}

void RenderFrame::AddPolygon(RenderPass pass, const Object* source, std::span<const RenderVertex> polygon) {
    if (polygon.size() < 3) return;
    bool visible = std::any_of(polygon.begin(), polygon.end(), [](const RenderVertex& v) { return v.color.a > 0.0f; });
    if (!visible) return;
    PushCommand(RenderCommandType::Polygon, pass, source, static_cast<int>(vertices.size()), static_cast<int>(polygon.size()));
    vertices.insert(vertices.end(), polygon.begin(), polygon.end());
}

void RenderFrame::AddText(RenderPass pass, const Object* source, RenderText text) {
    if (text.color.a <= 0.0f || !(text.pixelSize >= 1.0f)) return;
    if (text.text.find_first_not_of(" \t") == std::string::npos) return;
    PushCommand(RenderCommandType::Text, pass, source, static_cast<int>(texts.size()), 1);
    texts.push_back(std::move(text));
}

RenderPicture RenderPicture::Upright(std::string glyph, Vector2 center, float size, Color tint) {
    RenderPicture p;
    p.glyph = std::move(glyph);
    const float h = size * 0.5f;
    p.corners = {Vector2{center.x - h, center.y + h}, Vector2{center.x + h, center.y + h}, Vector2{center.x + h, center.y - h},
                 Vector2{center.x - h, center.y - h}};
    p.tint = tint;
    return p;
}

void RenderFrame::AddPicture(RenderPass pass, const Object* source, RenderPicture picture) {
    if (picture.glyph.empty() || picture.tint.a <= 0.0f) return;
    const auto& q = picture.corners;
    if (Vector2::Distance(q[0], q[1]) < 1.0f || Vector2::Distance(q[0], q[3]) < 1.0f) return;
    PushCommand(RenderCommandType::Picture, pass, source, static_cast<int>(pictures.size()), 1);
    pictures.push_back(std::move(picture));
}

void RenderFrame::AddTexture(RenderPass pass, const Object* source, RenderTexture texture) {
    if (texture.texture.empty() || texture.tint.a <= 0.0f) return;
    const auto& q = texture.corners;
    if (Vector2::Distance(q[0], q[1]) < 1.0f || Vector2::Distance(q[0], q[3]) < 1.0f) return;
    PushCommand(RenderCommandType::Texture, pass, source, static_cast<int>(textures.size()), 1);
    textures.push_back(std::move(texture));
}

void RenderFrame::PushCommand(RenderCommandType type, RenderPass pass, const Object* source, int first, int count) {
    RenderCommand c;
    c.type = type;
    c.pass = pass;
    c.source = source;
    c.first = first;
    c.count = count;
    c.clipped = clipped;
    c.clip = clip;
    commands.push_back(c);
}

void RenderFrame::SetClip(bool isClipped, const Rect& rect) {
    clipped = isClipped;
    clip = isClipped ? rect : Rect{};
}

std::span<const RenderVertex> RenderFrame::Vertices(const RenderCommand& c) const {
    if (c.type != RenderCommandType::Polygon) return {};
    return std::span<const RenderVertex>(vertices).subspan(static_cast<std::size_t>(c.first), static_cast<std::size_t>(c.count));
}

const RenderText& RenderFrame::Text(const RenderCommand& c) const { return texts.at(static_cast<std::size_t>(c.first)); }

const RenderPicture& RenderFrame::Picture(const RenderCommand& c) const { return pictures.at(static_cast<std::size_t>(c.first)); }

const RenderTexture& RenderFrame::Texture(const RenderCommand& c) const { return textures.at(static_cast<std::size_t>(c.first)); }

Rect RenderFrame::Bounds(const RenderCommand& c) const {
    if (c.type == RenderCommandType::Text) {
        Vector2 o = Text(c).origin;
        return {o.x, o.y, 0, 0};
    }
    if (c.type == RenderCommandType::Picture || c.type == RenderCommandType::Texture) {
        const auto& q = c.type == RenderCommandType::Picture ? Picture(c).corners : Texture(c).corners;
        float x0 = q[0].x, x1 = x0, y0 = q[0].y, y1 = y0;
        for (const Vector2& p : q) {
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
        return Rect::MinMaxRect(x0, y0, x1, y1);
    }
    auto vs = Vertices(c);
    if (vs.empty()) return {};
    float x0 = vs[0].position.x, x1 = x0, y0 = vs[0].position.y, y1 = y0;
    for (const RenderVertex& v : vs) {
        x0 = std::min(x0, v.position.x);
        x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y);
        y1 = std::max(y1, v.position.y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

std::vector<const RenderCommand*> RenderFrame::CommandsOf(const Object* source) const {
    std::vector<const RenderCommand*> out;
    for (const RenderCommand& c : commands)
        if (c.source == source) out.push_back(&c);
    return out;
}

int RenderFrame::FirstIndexOf(const Object* source) const {
    for (std::size_t i = 0; i < commands.size(); ++i)
        if (commands[i].source == source) return static_cast<int>(i);
    return -1;
}

void RenderFrame::Collect(RenderFrame& out) {
    out.Clear();
    if (const Camera* camera = Camera::main()) WorldDrawList::Collect(*camera, out);
    out.SetClip(false);
    UIDrawList::Collect(out);
    out.SetClip(false);
}

} // namespace Engine
