#include "engine/physics/WorldShape2D.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

constexpr float Epsilon = 1e-6f;

Vector2 ClosestOnBox(const WorldShape2D& box, Vector2 p) {
    Vector2 d = p - box.center;
    float x = Mathf::Clamp(Vector2::Dot(d, box.axes[0]), -box.halfExtents.x, box.halfExtents.x);
    float y = Mathf::Clamp(Vector2::Dot(d, box.axes[1]), -box.halfExtents.y, box.halfExtents.y);
    return box.center + box.axes[0] * x + box.axes[1] * y;
}

bool CircleCircle(const WorldShape2D& s, const WorldShape2D& o, Vector2& contact) {
    Vector2 d = o.center - s.center;
    float reach = s.radius + o.radius;
    float dist2 = d.SqrMagnitude();
    if (dist2 > reach * reach) return false;
    float dist = std::sqrt(dist2);
    if (dist <= Epsilon) {
        contact = s.center;
        return true;
    }
    Vector2 n = d / dist;
    contact = ((s.center + n * s.radius) + (o.center - n * o.radius)) * 0.5f;
    return true;
}

bool CircleBox(const WorldShape2D& circle, const WorldShape2D& box, Vector2& contact) {
    Vector2 p = ClosestOnBox(box, circle.center);
    if ((p - circle.center).SqrMagnitude() > circle.radius * circle.radius) return false;
    contact = p;
    return true;
}

float Radius(const WorldShape2D& box, Vector2 axis) {
    return box.halfExtents.x * std::fabs(Vector2::Dot(box.axes[0], axis)) +
           box.halfExtents.y * std::fabs(Vector2::Dot(box.axes[1], axis));
}

bool BoxBox(const WorldShape2D& A, const WorldShape2D& B, Vector2& contact) {
    Vector2 d = B.center - A.center;
    const Vector2 axes[4] = {A.axes[0], A.axes[1], B.axes[0], B.axes[1]};
    for (Vector2 axis : axes)
        if (std::fabs(Vector2::Dot(d, axis)) > Radius(A, axis) + Radius(B, axis) + Epsilon) return false;
    Vector2 p = ClosestOnBox(A, B.center);
    Vector2 q = ClosestOnBox(B, p);
    contact = (p + q) * 0.5f;
    return true;
}

} // namespace

WorldShape2D WorldShape2D::Circle(Vector2 center, float radius) {
    WorldShape2D s;
    s.type = Type::Circle;
    s.center = center;
    s.radius = std::fabs(radius);
    s.min = center - Vector2(s.radius, s.radius);
    s.max = center + Vector2(s.radius, s.radius);
    return s;
}

WorldShape2D WorldShape2D::Box(Vector2 center, Vector2 axisX, Vector2 halfExtents) {
    WorldShape2D s;
    s.type = Type::Box;
    s.center = center;
    Vector2 ax = axisX.Normalized();
    if (ax.SqrMagnitude() == 0.0f) ax = Vector2(1, 0);
    s.axes[0] = ax;
    s.axes[1] = Vector2(-ax.y, ax.x);
    s.halfExtents = {std::fabs(halfExtents.x), std::fabs(halfExtents.y)};
    Vector2 e{s.halfExtents.x * std::fabs(ax.x) + s.halfExtents.y * std::fabs(ax.y),
              s.halfExtents.x * std::fabs(ax.y) + s.halfExtents.y * std::fabs(ax.x)};
    s.min = center - e;
    s.max = center + e;
    return s;
}

bool WorldShape2D::BoundsOverlap(const WorldShape2D& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
}

bool WorldShape2D::Overlaps(const WorldShape2D& other, Vector2& contact) const {
    if (type == Type::Circle && other.type == Type::Circle) return CircleCircle(*this, other, contact);
    if (type == Type::Circle) return CircleBox(*this, other, contact);
    if (other.type == Type::Circle) return CircleBox(other, *this, contact);
    return BoxBox(*this, other, contact);
}

} // namespace Engine
