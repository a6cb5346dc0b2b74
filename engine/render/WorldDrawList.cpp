#include "engine/render/WorldDrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/DrawRegistry.h"
#include "engine/core/EngineContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/particles/LineRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/BoardPlane.h"
#include "engine/render/PictureGlyphs.h"
#include "engine/render/Polygon2D.h"
#include "engine/render/ShapeGeometry.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldBar.h"
#include "engine/render/WorldProjection.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/RichText.h"

namespace Engine {

namespace {

enum class Group { Board = 0, Ground = 1, Standing = 2, Bars = 3 };

// One drawable's commands and its sort key: group, then depth (farther first), then creation order.
struct Item {
    Group group;
    float depth;
    // Orders items of one depth: an anchored item's own depth; else the depth again.
    float partDepth;
    std::uint64_t order;
    std::size_t firstCommand;
    std::size_t endCommand;
};

// Buffers kept from frame to frame so that building the list allocates nothing once warm; the
// draw list runs on the main thread only.
struct Scratch {
    std::vector<Item> items;
    std::vector<RenderCommand> sorted;
    std::vector<ScreenPolygon> polygons;
    std::vector<ParticleSystem::Particle> particles;
    struct Dot {
        Vector3 screen;
        float radius;
        Color color;
    };
    std::vector<Dot> dots;
    std::vector<Vector3> linePoints;
};

// Kept by the Application, so two Applications never share them.
Scratch& Buffers() { return EngineContext::Current().Get<Scratch>(); }

constexpr float MinMarkPixels = 4.0f;

bool Visible(const Component& c, int cullingMask) {
    if (!c.isActiveAndEnabled()) return false;
    int layer = c.gameObject().layer;
    return layer < 0 || layer > 31 || (static_cast<unsigned>(cullingMask) & (1u << static_cast<unsigned>(layer))) != 0;
}

// A one-line text centred on a screen point, placed with the current measurer's metrics.
RenderText CenteredText(const std::string& utf8, float pixelSize, Vector2 center, Color color, bool bold) {
    const ITextMeasurer& m = TextMeasurer::Current();
    float width = 0.0f;
    for (char32_t c : RichText::DecodeUtf8(utf8)) width += m.Advance(c, pixelSize, bold, false);
    FontMetrics fm = m.Metrics(pixelSize, bold, false);
    RenderText t;
    t.text = utf8;
    t.pixelSize = pixelSize;
    t.bold = bold;
    t.color = color;
    t.origin = {center.x - width * 0.5f, center.y - (fm.ascent - fm.descent) * 0.5f};
    return t;
}

class Collector {
public:
    Collector(const Camera& camera, RenderFrame& frame)
        : view(camera), out(frame), items(Buffers().items), polygons(Buffers().polygons), particles(Buffers().particles) {
        items.clear();
    }

    void Background() {
        const Camera& cam = view.camera();
        Color bg = cam.backgroundColor;
        bg.a = 1.0f;
        out.AddPolygon(RenderPass::World, &cam, Polygon2D::Rectangle(view.ViewRect()), bg);
    }

    // The registry lists each kind under its own type, so the casts below are exact.
    void Add(DrawKind kind, const Component& c) {
        order = c.CreationOrder();
        switch (kind) {
        case DrawKind::Shape: Shape(static_cast<const ShapeRenderer&>(c)); break;
        case DrawKind::Board: Board(static_cast<const BoardPlane&>(c)); break;
        case DrawKind::Bar: Bar(static_cast<const WorldBar&>(c)); break;
        case DrawKind::Particles: Particles(static_cast<const ParticleSystem&>(c)); break;
        case DrawKind::Line: Line(static_cast<const LineRenderer&>(c)); break;
        case DrawKind::Sprite:
            Sprite(static_cast<const SpriteRenderer&>(c));
            break;
        case DrawKind::Count: break;
        }
    }

    // Puts the items in painter's order: each item carries its whole key, so the order does not
    // depend on the order the kinds were walked in.
    void Finish(std::size_t worldStart) {
        std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
            if (a.group != b.group) return a.group < b.group;
            if (a.depth > b.depth) return true;
            if (b.depth > a.depth) return false;
            if (a.partDepth != b.partDepth) return a.partDepth > b.partDepth;
            return a.order < b.order;
        });
        std::vector<RenderCommand>& sorted = Buffers().sorted;
        sorted.assign(out.commands.begin(), out.commands.begin() + static_cast<std::ptrdiff_t>(worldStart));
        for (const Item& item : items)
            for (std::size_t i = item.firstCommand; i < item.endCommand; ++i) sorted.push_back(out.commands[i]);
        out.commands.swap(sorted);
    }

private:
    void Begin() { start = out.commands.size(); }
    void End(Group group, float depth) { End(group, depth, depth); }
    void End(Group group, float depth, float partDepth) {
        if (out.commands.size() > start) items.push_back({group, depth, partDepth, order, start, out.commands.size()});
    }
    // Standing at the anchor's depth, ordered by its own among the anchor's parts.
    bool EndAnchored(const Handle<Transform>& anchor, float ownDepth) {
        const Transform* at = anchor.Get();
        Vector3 sc;
        if (at == nullptr || !view.ToScreen(at->position(), sc)) return false;
        End(Group::Standing, sc.z, ownDepth);
        return true;
    }

    bool InView(const Rect& bounds) const { return bounds.Overlaps(view.ViewRect()); }

    void Shape(const ShapeRenderer& shape) {
        Vector3 center = shape.WorldCenter();
        Vector3 sc;
        if (!view.ToScreen(center, sc)) return;
        polygons.clear();
        if (!ShapeGeometry::Build(shape, view, polygons)) return;
        Begin();
        for (const ScreenPolygon& p : polygons) out.AddPolygon(RenderPass::World, &shape, p.points, p.color);
        // Without a picture font the sprite is not even looked up.
        const SpriteLook* look = shape.sprite.empty() || PictureGlyphs::Current() == nullptr
                                     ? nullptr
                                     : &SpriteRegistry::Instance().Resolve(shape.sprite);
        if (look != nullptr && PictureGlyphs::Has(look->picture)) {
            float px = shape.spriteSize * view.PixelsPerUnit(center);
            out.AddPicture(RenderPass::World, &shape, RenderPicture::Upright(look->picture, {sc.x, sc.y}, px, shape.markColor));
        } else if (!shape.mark.empty()) {
            float px = shape.markSize * view.PixelsPerUnit(center);
            if (px >= MinMarkPixels) out.AddText(RenderPass::World, &shape, CenteredText(shape.mark, px, {sc.x, sc.y}, shape.markColor, true));
        }
        if (!AnyInView()) out.commands.resize(start);
        const float depth = sc.z - shape.sortingOffset;
        if (shape.IsGroundShape() || !EndAnchored(shape.depthAnchor, depth))
            End(shape.IsGroundShape() ? Group::Ground : Group::Standing, depth);
    }

    bool AnyInView() const {
        for (std::size_t i = start; i < out.commands.size(); ++i)
            if (out.commands[i].type == RenderCommandType::Polygon && InView(out.Bounds(out.commands[i]))) return true;
        return false;
    }

    void Quad(const BoardPlane& board, const Vector3 (&local)[4], Color color) {
        Polygon2D::Points pts;
        for (const Vector3& p : local) {
            Vector3 s;
            if (!view.ToScreen(board.transform().TransformPoint(p), s)) return;
            pts.push_back({s.x, s.y});
        }
        out.AddPolygon(RenderPass::World, &board, pts, color);
        if (!InView(out.Bounds(out.commands.back()))) out.commands.pop_back();
    }

    void Board(const BoardPlane& board) {
        if (board.columns <= 0 || board.rows <= 0 || !(board.cellSize > 0.0f)) return;
        Vector3 sc;
        if (!view.ToScreen(board.transform().position(), sc)) sc.z = 0.0f;
        Begin();
        float s = board.cellSize;
        float x0 = (static_cast<float>(board.firstCell.x) - 0.5f) * s, z0 = (static_cast<float>(board.firstCell.z) - 0.5f) * s;
        float x1 = x0 + static_cast<float>(board.columns) * s, z1 = z0 + static_cast<float>(board.rows) * s;
        const Vector3 whole[4] = {{x0, 0, z0}, {x1, 0, z0}, {x1, 0, z1}, {x0, 0, z1}};
        Quad(board, whole, board.lineColor);
        float inset = Mathf::Clamp(board.lineWidth * 0.5f, 0.0f, s * 0.5f);
        for (int row = 0; row < board.rows; ++row) {
            for (int col = 0; col < board.columns; ++col) {
                Vector3Int cell{board.firstCell.x + col, board.firstCell.y, board.firstCell.z + row};
                float cx = static_cast<float>(cell.x) * s, cz = static_cast<float>(cell.z) * s, h = s * 0.5f - inset;
                const Vector3 quad[4] = {{cx - h, 0, cz - h}, {cx + h, 0, cz - h}, {cx + h, 0, cz + h}, {cx - h, 0, cz + h}};
                Quad(board, quad, board.CellColor(cell));
            }
        }
        End(Group::Board, sc.z);
    }

    void Bar(const WorldBar& bar) {
        Vector3 anchor = bar.WorldAnchor();
        Vector3 sc;
        if (!view.ToScreen(anchor, sc)) return;
        float ppu = view.PixelsPerUnit(anchor);
        float w = bar.size.x * ppu, h = bar.size.y * ppu;
        if (!(w > 0.0f) || !(h > 0.0f)) return;
        Rect back{sc.x - w * 0.5f, sc.y - h * 0.5f, w, h};
        if (!InView(back)) return;
        Begin();
        out.AddPolygon(RenderPass::World, &bar, Polygon2D::Rectangle(back), bar.backColor);
        if (bar.fill() > 0.0f) out.AddPolygon(RenderPass::World, &bar, Polygon2D::Rectangle({back.x, back.y, w * bar.fill(), h}), bar.color);
        const float depth = sc.z - bar.sortingOffset;
        if (!EndAnchored(bar.depthAnchor, depth)) End(Group::Bars, depth);
    }

    void Particles(const ParticleSystem& ps) {
        ps.GetParticles(particles);
        if (particles.empty()) return;
        bool local = ps.main.simulationSpace == ParticleSystem::SimulationSpace::Local;
        Matrix4x4 m = ps.transform().localToWorldMatrix();
        using Dot = Scratch::Dot;
        std::vector<Dot>& dots = Buffers().dots;
        dots.clear();
        for (const ParticleSystem::Particle& p : particles) {
            Vector3 world = local ? m.MultiplyPoint(p.position) : p.position;
            Vector3 s;
            if (!view.ToScreen(world, s)) continue;
            float r = 0.5f * p.size * view.PixelsPerUnit(world);
            if (r > 0.0f) dots.push_back({s, r, p.color});
        }
        std::stable_sort(dots.begin(), dots.end(), [](const Dot& a, const Dot& b) { return a.screen.z > b.screen.z; });
        Vector3 sc;
        if (!view.ToScreen(ps.transform().position(), sc)) sc.z = dots.empty() ? 0.0f : dots.front().screen.z;
        Begin();
        for (const Dot& d : dots) {
            Rect r{d.screen.x - d.radius, d.screen.y - d.radius, d.radius * 2.0f, d.radius * 2.0f};
            if (InView(r)) out.AddPolygon(RenderPass::World, &ps, Polygon2D::Rectangle(r), d.color);
        }
        End(Group::Standing, sc.z);
    }

    // The look's outline and picture mapped from the quad's plane to the screen point by point.
    void Sprite(const SpriteRenderer& sr) {
        if (sr.sprite.empty() || !(sr.size.x > 0.0f) || !(sr.size.y > 0.0f)) return;
        Vector3 sc;
        if (!view.ToScreen(sr.transform().position(), sc)) return;
        const SpriteLook& look = SpriteRegistry::Instance().Resolve(sr.sprite);
        const Matrix4x4 m = sr.transform().localToWorldMatrix();
        bool projected = true;
        auto toScreen = [&](Vector2 local) {
            Vector3 s;
            if (!view.ToScreen(m.MultiplyPoint({local.x, local.y, 0}), s)) projected = false;
            return Vector2{s.x, s.y};
        };
        const Rect quad{-sr.size.x * 0.5f, -sr.size.y * 0.5f, sr.size.x, sr.size.y};
        Polygon2D::Points outline = look.Outline(quad);
        for (Vector2& p : outline) p = toScreen(p);
        if (!projected) return;
        Begin();
        out.AddPolygon(RenderPass::World, &sr, outline, MultiplyColor(look.color, sr.color));
        const float side = std::min(sr.size.x, sr.size.y);
        if (PictureGlyphs::Has(look.picture)) {
            const float h = look.pictureScale * side * 0.5f;
            RenderPicture p;
            p.glyph = look.picture;
            p.corners = {toScreen({-h, h}), toScreen({h, h}), toScreen({h, -h}), toScreen({-h, -h})};
            p.tint = sr.color;
            if (projected) out.AddPicture(RenderPass::World, &sr, std::move(p));
        } else if (!look.glyph.empty()) {
            const float px =
                look.glyphScale * side * sr.transform().lossyScale().y * view.PixelsPerUnit(sr.transform().position());
            if (px >= MinMarkPixels)
                out.AddText(RenderPass::World, &sr,
                            CenteredText(look.glyph, px, {sc.x, sc.y}, MultiplyColor(look.glyphColor, sr.color), look.glyphBold));
        }
        bool inView = false;
        for (std::size_t i = start; i < out.commands.size(); ++i) inView = inView || InView(out.Bounds(out.commands[i]));
        if (!inView) out.commands.resize(start);
        End(Group::Standing, sc.z - sr.sortingOffset);
    }

    void Line(const LineRenderer& line) {
        const std::vector<Vector3>& points = line.positions();
        if (points.size() < 2) return;
        Matrix4x4 m = line.transform().localToWorldMatrix();
        std::vector<Vector3>& world = Buffers().linePoints;
        world.clear();
        for (const Vector3& p : points) world.push_back(line.useWorldSpace ? p : m.MultiplyPoint(p));
        float total = 0.0f;
        for (std::size_t i = 1; i < world.size(); ++i) total += Vector3::Distance(world[i - 1], world[i]);
        float along = 0.0f, depthSum = 0.0f;
        int depthCount = 0;
        Begin();
        for (std::size_t i = 1; i < world.size(); ++i) {
            Vector3 a = world[i - 1], b = world[i];
            float length = Vector3::Distance(a, b);
            float t0 = total > 0.0f ? along / total : 0.0f;
            along += length;
            float t1 = total > 0.0f ? along / total : 1.0f;
            Vector3 sa, sb;
            if (!view.ToScreen(a, sa) || !view.ToScreen(b, sb)) continue;
            Vector2 dir = Vector2(sb.x - sa.x, sb.y - sa.y);
            if (dir.SqrMagnitude() < 1e-8f) continue;
            dir = dir.Normalized();
            Vector2 normal{-dir.y, dir.x};
            float wa = 0.5f * Mathf::Lerp(line.startWidth, line.endWidth, t0) * view.PixelsPerUnit(a);
            float wb = 0.5f * Mathf::Lerp(line.startWidth, line.endWidth, t1) * view.PixelsPerUnit(b);
            Color ca = Color::Lerp(line.startColor, line.endColor, t0), cb = Color::Lerp(line.startColor, line.endColor, t1);
            Vector2 pa{sa.x, sa.y}, pb{sb.x, sb.y};
            const RenderVertex quad[4] = {{pa - normal * wa, ca}, {pb - normal * wb, cb}, {pb + normal * wb, cb}, {pa + normal * wa, ca}};
            out.AddPolygon(RenderPass::World, &line, quad);
            depthSum += sa.z + sb.z;
            depthCount += 2;
        }
        End(Group::Standing, depthCount > 0 ? depthSum / static_cast<float>(depthCount) : 0.0f);
    }

    WorldProjection view;
    RenderFrame& out;
    std::vector<Item>& items;
    std::size_t start = 0;
    std::uint64_t order = 0;
    std::vector<ScreenPolygon>& polygons;
    std::vector<ParticleSystem::Particle>& particles;
};

} // namespace

void WorldDrawList::Collect(const Camera& camera, RenderFrame& out) {
    if (!World::Exists()) return;
    Collector collector(camera, out);
    // The world stays inside the camera's part of the screen.
    out.SetClip(true, camera.pixelRect());
    collector.Background();
    std::size_t worldStart = out.commands.size();
    const DrawRegistry& drawables = DrawRegistry::Current();
    for (std::size_t k = 0; k < static_cast<std::size_t>(DrawKind::Count); ++k) {
        const auto kind = static_cast<DrawKind>(k);
        for (const Component* c : drawables.Of(kind)) {
            if (c->IsDestroyRequested() || !Visible(*c, camera.cullingMask)) continue;
            collector.Add(kind, *c);
        }
    }
    collector.Finish(worldStart);
}

} // namespace Engine
