#include "engine/render/ShapeGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <span>

#include "engine/core/Transform.h"
#include "engine/render/Polygon2D.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/WorldProjection.h"
#include "engine/render/UnitCircle.h"

namespace Engine {

namespace {

constexpr float Pi = 3.14159265358979f;

Vector3 LightDirection() {
    static const Vector3 light = Vector3(-0.35f, 1.0f, -0.55f).Normalized();
    return light;
}

// Exactly equal: a kept outline is drawn again only for the very same ends and radii.
template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Where the light sits on screen, for the bands of round shapes.
Vector2 ScreenLightDirection() { return Vector2(-0.45f, 0.6f).Normalized(); }

struct Builder {
    const ShapeRenderer& shape;
    const WorldProjection& view;
    Matrix4x4 matrix;
    std::vector<ScreenPolygon> polygons;
    bool ok = true;

    Vector3 World(Vector3 local) const { return matrix.MultiplyPoint(shape.center + local); }
    Vector3 Normal(Vector3 local) const { return matrix.MultiplyVector(local).Normalized(); }

    Vector2 Project(Vector3 world) {
        Vector3 s;
        if (!view.ToScreen(world, s)) ok = false;
        return {s.x, s.y};
    }

    // A face through world points; drawn when it faces the camera (or always, when two-sided).
    void Face(std::span<const Vector3> world, Vector3 normal, bool shaded, bool twoSided) {
        Vector3 c = Vector3::Zero();
        for (const Vector3& p : world) c += p;
        c = c / static_cast<float>(world.size());
        if (!twoSided && !view.FacesCamera(c, normal)) return;
        ScreenPolygon poly;
        poly.points.reserve(world.size());
        for (const Vector3& p : world) poly.points.push_back(Project(p));
        poly.color = shaded ? ShapeGeometry::Shade(shape.color, normal) : shape.color;
        polygons.push_back(std::move(poly));
    }
    // The faces of a few corners are listed in place, without a vector of their own.
    void Face(std::initializer_list<Vector3> world, Vector3 normal, bool shaded, bool twoSided) {
        Face(std::span<const Vector3>(world.begin(), world.size()), normal, shaded, twoSided);
    }

    void Box() {
        Vector3 h = shape.size * 0.5f;
        Vector3 corners[8];
        for (int i = 0; i < 8; ++i)
            corners[i] = World({(i & 1) != 0 ? h.x : -h.x, (i & 2) != 0 ? h.y : -h.y, (i & 4) != 0 ? h.z : -h.z});
        struct FaceDef {
            Vector3 normal;
            int index[4];
        };
        static constexpr FaceDef faces[6] = {{{1, 0, 0}, {1, 3, 7, 5}},  {{-1, 0, 0}, {0, 4, 6, 2}}, {{0, 1, 0}, {2, 3, 7, 6}},
                                             {{0, -1, 0}, {0, 4, 5, 1}}, {{0, 0, 1}, {4, 5, 7, 6}},  {{0, 0, -1}, {0, 2, 3, 1}}};
        for (const FaceDef& f : faces)
            Face({corners[f.index[0]], corners[f.index[1]], corners[f.index[2]], corners[f.index[3]]}, Normal(f.normal), true,
                 false);
    }

    // The round shapes' steps come from constant tables: no trigonometry per frame.
    Vector3 RingPoint(float rx, float rz, float y, int i) const {
        const Vector2 u = (*UnitCircle::Steps(ShapeGeometry::RoundSegments))[static_cast<std::size_t>(i % ShapeGeometry::RoundSegments)];
        return {rx * u.x, y, rz * u.y};
    }

    Vector2 MidStep(int i) const {
        return (*UnitCircle::Middles(ShapeGeometry::RoundSegments))[static_cast<std::size_t>(i)];
    }

    void Cylinder() {
        float rx = shape.size.x * 0.5f, rz = shape.size.z * 0.5f, hy = shape.size.y * 0.5f;
        constexpr int n = ShapeGeometry::RoundSegments;
        std::vector<Vector3> bottom, top;
        for (int i = 0; i < n; ++i) {
            bottom.push_back(World(RingPoint(rx, rz, -hy, i)));
            top.push_back(World(RingPoint(rx, rz, hy, i)));
        }
        for (int i = 0; i < n; ++i) {
            int j = (i + 1) % n;
            const Vector2 m = MidStep(i);
            Face({bottom[i], bottom[j], top[j], top[i]}, Normal({m.x / rx, 0.0f, m.y / rz}), true, false);
        }
        Face(top, Normal({0, 1, 0}), true, false);
        Face(bottom, Normal({0, -1, 0}), true, false);
    }

    void Cone() {
        float rx = shape.size.x * 0.5f, rz = shape.size.z * 0.5f, hy = shape.size.y * 0.5f;
        constexpr int n = ShapeGeometry::RoundSegments;
        std::vector<Vector3> base;
        for (int i = 0; i < n; ++i) base.push_back(World(RingPoint(rx, rz, -hy, i)));
        Vector3 apex = World({0, hy, 0});
        Face(base, Normal({0, -1, 0}), true, false);
        float h = shape.size.y;
        for (int i = 0; i < n; ++i) {
            const Vector2 m = MidStep(i);
            Face({base[i], base[(i + 1) % n], apex}, Normal({m.x * h / rx, 1.0f, m.y * h / rz}), true, false);
        }
    }

    // A sphere (both ends the same) or a capsule: the hull of the ends' screen circles, banded.
    void Rounded(float halfLength) {
        float radius = shape.size.x * 0.5f;
        Vector3 scale = shape.transform().lossyScale();
        float worldRadius = radius * std::fabs(scale.x);
        Vector3 a = World({0, -halfLength, 0}), b = World({0, halfLength, 0});
        Vector2 sa = Project(a), sb = Project(b);
        if (!ok) return;
        float ra = worldRadius * view.PixelsPerUnit(a), rb = worldRadius * view.PixelsPerUnit(b);
        const bool capsule = halfLength > 0.0f;
        ShapeRenderer::RoundOutline& outline = shape.roundOutline;
        if (!outline.kept || outline.capsule != capsule || !SameBits(outline.ends[0], sa) || !SameBits(outline.ends[1], sb) ||
            !SameBits(outline.radii[0], ra) || !SameBits(outline.radii[1], rb)) {
            static constexpr float bandScale[3] = {1.0f, 0.78f, 0.45f};
            static constexpr float bandOffset[3] = {0.0f, 0.14f, 0.32f};
            Vector2 light = ScreenLightDirection();
            for (int band = 0; band < 3; ++band) {
                Polygon2D::Points pts =
                    Polygon2D::Ellipse(sa + light * (ra * bandOffset[band]), ra * bandScale[band], ra * bandScale[band]);
                if (capsule) {
                    Polygon2D::Points more =
                        Polygon2D::Ellipse(sb + light * (rb * bandOffset[band]), rb * bandScale[band], rb * bandScale[band]);
                    pts.insert(pts.end(), more.begin(), more.end());
                    pts = Polygon2D::ConvexHull(std::move(pts));
                }
                outline.bands[band] = std::move(pts);
            }
            outline.kept = true;
            outline.capsule = capsule;
            outline.ends[0] = sa;
            outline.ends[1] = sb;
            outline.radii[0] = ra;
            outline.radii[1] = rb;
        }
        for (int band = 0; band < 3; ++band) {
            float s = ShapeGeometry::BandShades[band];
            Color c = shape.color;
            polygons.push_back({outline.bands[band], {c.r * s, c.g * s, c.b * s, c.a}});
        }
    }

    void GroundQuad() {
        float hx = shape.size.x * 0.5f, hz = shape.size.z * 0.5f;
        Face({World({-hx, 0, -hz}), World({hx, 0, -hz}), World({hx, 0, hz}), World({-hx, 0, hz})}, Normal({0, 1, 0}), false, true);
    }

    void Ring() {
        float ox = shape.size.x * 0.5f, oz = shape.size.z * 0.5f;
        float ix = std::max(0.0f, ox - shape.ringWidth), iz = std::max(0.0f, oz - shape.ringWidth);
        constexpr int n = ShapeGeometry::RoundSegments;
        std::vector<Vector3> outer, inner;
        for (int i = 0; i < n; ++i) {
            outer.push_back(World(RingPoint(ox, oz, 0, i)));
            inner.push_back(World(RingPoint(ix, iz, 0, i)));
        }
        Vector3 up = Normal({0, 1, 0});
        for (int i = 0; i < n; ++i) {
            int j = (i + 1) % n;
            Face({outer[i], outer[j], inner[j], inner[i]}, up, false, true);
        }
    }
};

bool Positive(float v) { return v > 0.0f && std::isfinite(v); }

} // namespace

Color ShapeGeometry::Shade(Color base, Vector3 worldNormal) {
    float lit = std::max(0.0f, Vector3::Dot(worldNormal.Normalized(), LightDirection()));
    float s = 0.5f + 0.5f * lit;
    return {base.r * s, base.g * s, base.b * s, base.a};
}

bool ShapeGeometry::Build(const ShapeRenderer& shape, const WorldProjection& view, std::vector<ScreenPolygon>& out) {
    Builder b{shape, view, shape.transform().localToWorldMatrix(), {}};
    const Vector3& s = shape.size;
    switch (shape.kind) {
    case ShapeKind::Box:
        if (Positive(s.x) && Positive(s.y) && Positive(s.z)) b.Box();
        break;
    case ShapeKind::Cylinder:
        if (Positive(s.x) && Positive(s.y) && Positive(s.z)) b.Cylinder();
        break;
    case ShapeKind::Cone:
        if (Positive(s.x) && Positive(s.y) && Positive(s.z)) b.Cone();
        break;
    case ShapeKind::Sphere:
        if (Positive(s.x)) b.Rounded(0.0f);
        break;
    case ShapeKind::Capsule:
        if (Positive(s.x)) b.Rounded(std::max(0.0f, s.y * 0.5f - s.x * 0.5f));
        break;
    case ShapeKind::GroundQuad:
        if (Positive(s.x) && Positive(s.z)) b.GroundQuad();
        break;
    case ShapeKind::Ring:
        if (Positive(s.x) && Positive(s.z) && Positive(shape.ringWidth)) b.Ring();
        break;
    }
    if (!b.ok) return false;
    for (ScreenPolygon& p : b.polygons) out.push_back(std::move(p));
    return true;
}

} // namespace Engine
