#include "engine/render/Polygon2D.h"

#include <algorithm>
#include <cmath>

#include "engine/render/UnitCircle.h"

namespace Engine {

namespace {
constexpr float Pi = 3.14159265358979f;

float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

Vector2 Direction(float degrees) { return {std::cos(degrees * Deg2Rad), std::sin(degrees * Deg2Rad)}; }
} // namespace

Polygon2D::Points Polygon2D::Rectangle(const Rect& r) {
    return {{r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}};
}

Polygon2D::Points Polygon2D::RoundedRectangle(const Rect& r, float radius, int segmentsPerCorner) {
    radius = std::min(radius, std::min(r.width, r.height) * 0.5f);
    if (!(radius > 0.0f) || segmentsPerCorner < 1) return Rectangle(r);
    const Vector2 centers[4] = {{r.xMax() - radius, r.yMin() + radius},
                                {r.xMax() - radius, r.yMax() - radius},
                                {r.xMin() + radius, r.yMax() - radius},
                                {r.xMin() + radius, r.yMin() + radius}};
    Points out;
    out.reserve(static_cast<std::size_t>(4 * (segmentsPerCorner + 1)));
    for (int corner = 0; corner < 4; ++corner) {
        float start = -90.0f + 90.0f * static_cast<float>(corner);
        for (int i = 0; i <= segmentsPerCorner; ++i) {
            float a = start + 90.0f * static_cast<float>(i) / static_cast<float>(segmentsPerCorner);
            out.push_back(centers[corner] + Direction(a) * radius);
        }
    }
    return out;
}

Polygon2D::Points Polygon2D::Ellipse(Vector2 c, float rx, float ry, int segments) {
    Points out;
    if (segments < 3) segments = 3;
    out.reserve(static_cast<std::size_t>(segments));
    if (const std::vector<Vector2>* steps = UnitCircle::Steps(segments)) {
        for (const Vector2& u : *steps) out.push_back({c.x + rx * u.x, c.y + ry * u.y});
        return out;
    }
    for (int i = 0; i < segments; ++i) {
        float a = 2.0f * Pi * static_cast<float>(i) / static_cast<float>(segments);
        out.push_back({c.x + rx * std::cos(a), c.y + ry * std::sin(a)});
    }
    return out;
}

Polygon2D::Points Polygon2D::ConvexHull(Points p) {
    if (p.size() < 3) return p;
    std::sort(p.begin(), p.end(), [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    Points hull(p.size() * 2);
    std::size_t k = 0;
    for (const Vector2& v : p) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], v) <= 0.0f) --k;
        hull[k++] = v;
    }
    for (std::size_t i = p.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], p[i]) <= 0.0f) --k;
        hull[k++] = p[i];
    }
    hull.resize(k > 1 ? k - 1 : k);
    return hull;
}

Polygon2D::Points Polygon2D::ClipHalfPlane(const Points& poly, Vector2 point, Vector2 normal) {
    Points out;
    if (poly.empty()) return out;
    out.reserve(poly.size() + 1);
    auto side = [&](Vector2 v) { return Vector2::Dot(v - point, normal); };
    for (std::size_t i = 0; i < poly.size(); ++i) {
        Vector2 a = poly[i], b = poly[(i + 1) % poly.size()];
        float sa = side(a), sb = side(b);
        if (sa >= 0.0f) out.push_back(a);
        if ((sa >= 0.0f) != (sb >= 0.0f)) {
            float t = sa / (sa - sb);
            out.push_back(a + (b - a) * t);
        }
    }
    if (out.size() < 3) out.clear();
    return out;
}

Polygon2D::Points Polygon2D::ClipToRect(const Points& poly, const Rect& r) {
    Points out = ClipHalfPlane(poly, {r.xMin(), 0}, {1, 0});
    out = ClipHalfPlane(out, {r.xMax(), 0}, {-1, 0});
    out = ClipHalfPlane(out, {0, r.yMin()}, {0, 1});
    return ClipHalfPlane(out, {0, r.yMax()}, {0, -1});
}

std::vector<Polygon2D::Points> Polygon2D::ClipWedge(const Points& poly, Vector2 apex, float startDegrees, float sweepDegrees) {
    std::vector<Points> pieces;
    if (poly.size() < 3 || sweepDegrees == 0.0f || !std::isfinite(sweepDegrees)) return pieces;
    sweepDegrees = Mathf::Clamp(sweepDegrees, -360.0f, 360.0f);
    // Work counter-clockwise from the lower edge of the wedge.
    float from = sweepDegrees > 0.0f ? startDegrees : startDegrees + sweepDegrees;
    float remaining = std::fabs(sweepDegrees);
    while (remaining > 1e-4f) {
        float piece = std::min(remaining, 180.0f);
        Vector2 a = Direction(from), b = Direction(from + piece);
        // Left of the first edge and right of the second: inward normals of both rays.
        Points clipped = ClipHalfPlane(poly, apex, {-a.y, a.x});
        clipped = ClipHalfPlane(clipped, apex, {b.y, -b.x});
        if (!clipped.empty()) pieces.push_back(std::move(clipped));
        from += piece;
        remaining -= piece;
    }
    return pieces;
}

float Polygon2D::SignedArea2(const Points& p) {
    float area = 0.0f;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vector2& a = p[i];
        const Vector2& b = p[(i + 1) % p.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area;
}

} // namespace Engine
