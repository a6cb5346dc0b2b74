#include "engine/physics/WorldShape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

namespace {

constexpr float Epsilon = 1e-6f;

Vector3 Min3(Vector3 p, Vector3 q) { return {std::min(p.x, q.x), std::min(p.y, q.y), std::min(p.z, q.z)}; }
Vector3 Max3(Vector3 p, Vector3 q) { return {std::max(p.x, q.x), std::max(p.y, q.y), std::max(p.z, q.z)}; }
float Comp(Vector3 v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

Vector3 ClosestOnSegment(Vector3 p, Vector3 a, Vector3 b) {
    Vector3 ab = b - a;
    float len2 = ab.SqrMagnitude();
    if (len2 <= Epsilon * Epsilon) return a;
    float t = Mathf::Clamp01(Vector3::Dot(p - a, ab) / len2);
    return a + ab * t;
}

// Closest points of two segments (p1-q1 and p2-q2).
void ClosestSegmentSegment(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2, Vector3& c1, Vector3& c2) {
    Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = Vector3::Dot(d1, d1), e = Vector3::Dot(d2, d2), f = Vector3::Dot(d2, r);
    float s = 0.0f, t = 0.0f;
    if (a <= Epsilon && e <= Epsilon) {
        s = t = 0.0f;
    } else if (a <= Epsilon) {
        t = Mathf::Clamp01(f / e);
    } else {
        float c = Vector3::Dot(d1, r);
        if (e <= Epsilon) {
            s = Mathf::Clamp01(-c / a);
        } else {
            float b = Vector3::Dot(d1, d2);
            float denom = a * e - b * b;
            s = denom > Epsilon ? Mathf::Clamp01((b * f - c * e) / denom) : 0.0f;
            t = (b * s + f) / e;
            if (t < 0.0f) {
                t = 0.0f;
                s = Mathf::Clamp01(-c / a);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = Mathf::Clamp01((b - c) / a);
            }
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
}

Vector3 ToBoxLocal(const WorldShape& box, Vector3 p) {
    Vector3 d = p - box.center;
    return {Vector3::Dot(d, box.axes[0]), Vector3::Dot(d, box.axes[1]), Vector3::Dot(d, box.axes[2])};
}

Vector3 FromBoxLocal(const WorldShape& box, Vector3 l) {
    return box.center + box.axes[0] * l.x + box.axes[1] * l.y + box.axes[2] * l.z;
}

Vector3 ClampToBoxLocal(const WorldShape& box, Vector3 l) {
    Vector3 h = box.halfExtents;
    return {Mathf::Clamp(l.x, -h.x, h.x), Mathf::Clamp(l.y, -h.y, h.y), Mathf::Clamp(l.z, -h.z, h.z)};
}

Vector3 ClosestOnBox(const WorldShape& box, Vector3 p) { return FromBoxLocal(box, ClampToBoxLocal(box, ToBoxLocal(box, p))); }

// Closest points of a segment and a box. The distance from a moving point to a convex set is
// convex along the segment, so a ternary search over the segment parameter finds the minimum.
void ClosestSegmentBox(const WorldShape& box, Vector3 a, Vector3 b, Vector3& onSegment, Vector3& onBox) {
    Vector3 la = ToBoxLocal(box, a), lb = ToBoxLocal(box, b);
    auto distance2 = [&](float t) {
        Vector3 p = Vector3::LerpUnclamped(la, lb, t);
        return (p - ClampToBoxLocal(box, p)).SqrMagnitude();
    };
    float lo = 0.0f, hi = 1.0f;
    if ((lb - la).SqrMagnitude() > Epsilon * Epsilon) {
        for (int i = 0; i < 48; ++i) {
            float m1 = lo + (hi - lo) / 3.0f, m2 = hi - (hi - lo) / 3.0f;
            if (distance2(m1) <= distance2(m2)) hi = m2;
            else lo = m1;
        }
    } else {
        hi = 0.0f;
    }
    Vector3 p = Vector3::LerpUnclamped(la, lb, (lo + hi) * 0.5f);
    onSegment = FromBoxLocal(box, p);
    onBox = FromBoxLocal(box, ClampToBoxLocal(box, p));
}

bool CapsuleCapsule(const WorldShape& s, const WorldShape& o, Vector3& contact) {
    Vector3 c1, c2;
    ClosestSegmentSegment(s.a, s.b, o.a, o.b, c1, c2);
    Vector3 d = c2 - c1;
    float dist2 = d.SqrMagnitude();
    float reach = s.radius + o.radius;
    if (dist2 > reach * reach) return false;
    float dist = std::sqrt(dist2);
    if (dist <= Epsilon) {
        contact = c1;
        return true;
    }
    Vector3 n = d / dist;
    contact = ((c1 + n * s.radius) + (c2 - n * o.radius)) * 0.5f;
    return true;
}

bool CapsuleBox(const WorldShape& capsule, const WorldShape& box, Vector3& contact) {
    Vector3 onSegment, onBox;
    ClosestSegmentBox(box, capsule.a, capsule.b, onSegment, onBox);
    float dist2 = (onSegment - onBox).SqrMagnitude();
    if (dist2 > capsule.radius * capsule.radius) return false;
    contact = onBox;
    return true;
}

// Separating-axis test of two oriented boxes: the 3 + 3 face axes and the 9 edge cross products.
bool BoxBox(const WorldShape& A, const WorldShape& B, Vector3& contact) {
    float R[3][3], AbsR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            R[i][j] = Vector3::Dot(A.axes[i], B.axes[j]);
            AbsR[i][j] = std::fabs(R[i][j]) + Epsilon;
        }
    Vector3 d = B.center - A.center;
    float t[3] = {Vector3::Dot(d, A.axes[0]), Vector3::Dot(d, A.axes[1]), Vector3::Dot(d, A.axes[2])};
    float ea[3] = {A.halfExtents.x, A.halfExtents.y, A.halfExtents.z};
    float eb[3] = {B.halfExtents.x, B.halfExtents.y, B.halfExtents.z};
    for (int i = 0; i < 3; ++i) {
        float rb = eb[0] * AbsR[i][0] + eb[1] * AbsR[i][1] + eb[2] * AbsR[i][2];
        if (std::fabs(t[i]) > ea[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        float ra = ea[0] * AbsR[0][j] + ea[1] * AbsR[1][j] + ea[2] * AbsR[2][j];
        if (std::fabs(t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j]) > ra + eb[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            float ra = ea[i1] * AbsR[i2][j] + ea[i2] * AbsR[i1][j];
            float rb = eb[j1] * AbsR[i][j2] + eb[j2] * AbsR[i][j1];
            if (std::fabs(t[i2] * R[i1][j] - t[i1] * R[i2][j]) > ra + rb) return false;
        }
    }
    Vector3 p = ClosestOnBox(A, B.center);
    Vector3 q = ClosestOnBox(B, p);
    contact = (p + q) * 0.5f;
    return true;
}

// Entry distance of a ray into a sphere the ray starts outside of; negative when it misses.
float RaySphere(Vector3 origin, Vector3 direction, Vector3 center, float radius, Vector3& normal) {
    Vector3 oc = origin - center;
    float b = Vector3::Dot(oc, direction);
    float c = oc.SqrMagnitude() - radius * radius;
    if (c > 0.0f && b > 0.0f) return -1.0f;
    float disc = b * b - c;
    if (disc < 0.0f) return -1.0f;
    float t = -b - std::sqrt(disc);
    if (t < 0.0f) return -1.0f;
    normal = (origin + direction * t - center).Normalized();
    return t;
}

bool RayCapsule(const WorldShape& s, Vector3 origin, Vector3 direction, float& distance, Vector3& normal) {
    float r = s.radius;
    if ((origin - ClosestOnSegment(origin, s.a, s.b)).SqrMagnitude() <= r * r) return false;
    float best = std::numeric_limits<float>::infinity();
    Vector3 ba = s.b - s.a;
    float baba = ba.SqrMagnitude();
    if (baba > Epsilon * Epsilon) {
        // The side of the finite cylinder around the core segment.
        Vector3 oa = origin - s.a;
        float bard = Vector3::Dot(ba, direction), baoa = Vector3::Dot(ba, oa);
        float rdoa = Vector3::Dot(direction, oa), oaoa = oa.SqrMagnitude();
        float qa = baba - bard * bard;
        float qb = baba * rdoa - baoa * bard;
        float qc = baba * oaoa - baoa * baoa - r * r * baba;
        float h = qb * qb - qa * qc;
        if (qa > Epsilon && h >= 0.0f) {
            float t = (-qb - std::sqrt(h)) / qa;
            float y = baoa + t * bard;
            if (t >= 0.0f && y > 0.0f && y < baba) {
                best = t;
                Vector3 p = origin + direction * t;
                normal = (p - (s.a + ba * (y / baba))).Normalized();
            }
        }
    }
    Vector3 n;
    float t = RaySphere(origin, direction, s.a, r, n);
    if (t >= 0.0f && t < best) {
        best = t;
        normal = n;
    }
    if (baba > Epsilon * Epsilon) {
        t = RaySphere(origin, direction, s.b, r, n);
        if (t >= 0.0f && t < best) {
            best = t;
            normal = n;
        }
    }
    if (!(best < std::numeric_limits<float>::infinity())) return false;
    distance = best;
    return true;
}

bool RayBox(const WorldShape& box, Vector3 origin, Vector3 direction, float& distance, Vector3& normal) {
    Vector3 lo = ToBoxLocal(box, origin);
    Vector3 ld = {Vector3::Dot(direction, box.axes[0]), Vector3::Dot(direction, box.axes[1]),
                  Vector3::Dot(direction, box.axes[2])};
    float o[3] = {lo.x, lo.y, lo.z}, d[3] = {ld.x, ld.y, ld.z};
    float h[3] = {box.halfExtents.x, box.halfExtents.y, box.halfExtents.z};
    if (std::fabs(o[0]) <= h[0] && std::fabs(o[1]) <= h[1] && std::fabs(o[2]) <= h[2]) return false;
    float tEnter = -std::numeric_limits<float>::infinity(), tExit = std::numeric_limits<float>::infinity();
    int axis = -1;
    float sign = 1.0f;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(d[i]) < 1e-9f) {
            if (std::fabs(o[i]) > h[i]) return false;
            continue;
        }
        float t1 = (-h[i] - o[i]) / d[i], t2 = (h[i] - o[i]) / d[i];
        float s = -1.0f; // entering through the negative face when moving along +axis
        if (t1 > t2) {
            std::swap(t1, t2);
            s = 1.0f;
        }
        if (t1 > tEnter) {
            tEnter = t1;
            axis = i;
            sign = s;
        }
        tExit = std::min(tExit, t2);
        if (tEnter > tExit) return false;
    }
    if (axis < 0 || tEnter < 0.0f) return false;
    distance = tEnter;
    normal = box.axes[axis] * sign;
    return true;
}

} // namespace

WorldShape WorldShape::Capsule(Vector3 a, Vector3 b, float radius) {
    WorldShape s;
    s.type = Type::Capsule;
    s.a = a;
    s.b = b;
    s.radius = std::fabs(radius);
    s.center = (a + b) * 0.5f;
    Vector3 r{s.radius, s.radius, s.radius};
    s.min = Min3(a, b) - r;
    s.max = Max3(a, b) + r;
    return s;
}

WorldShape WorldShape::Box(Vector3 center, const Vector3 (&axes)[3], Vector3 halfExtents) {
    WorldShape s;
    s.type = Type::Box;
    s.center = center;
    for (int i = 0; i < 3; ++i) s.axes[i] = axes[i];
    s.halfExtents = {std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)};
    Vector3 e;
    for (int i = 0; i < 3; ++i) {
        float h = Comp(s.halfExtents, i);
        e += Vector3(std::fabs(axes[i].x), std::fabs(axes[i].y), std::fabs(axes[i].z)) * h;
    }
    s.min = center - e;
    s.max = center + e;
    return s;
}

void WorldShape::Decompose(const Matrix4x4& m, Vector3 (&axes)[3], Vector3& scale) {
    const Vector3 fallback[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};
    float s[3];
    for (int i = 0; i < 3; ++i) {
        Vector3 column{m.m[0][i], m.m[1][i], m.m[2][i]};
        s[i] = column.Magnitude();
        axes[i] = s[i] > Epsilon ? column / s[i] : fallback[i];
        if (s[i] <= Epsilon) s[i] = 0.0f;
    }
    scale = {s[0], s[1], s[2]};
}

bool WorldShape::BoundsOverlap(const WorldShape& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y && min.z <= o.max.z &&
           o.min.z <= max.z;
}

bool WorldShape::Overlaps(const WorldShape& other, Vector3& contact) const {
    if (type == Type::Capsule && other.type == Type::Capsule) return CapsuleCapsule(*this, other, contact);
    if (type == Type::Capsule) return CapsuleBox(*this, other, contact);
    if (other.type == Type::Capsule) return CapsuleBox(other, *this, contact);
    return BoxBox(*this, other, contact);
}

bool WorldShape::Raycast(Vector3 origin, Vector3 direction, float maxDistance, float& distance, Vector3& normal) const {
    float t = 0.0f;
    Vector3 n;
    bool hit = type == Type::Capsule ? RayCapsule(*this, origin, direction, t, n) : RayBox(*this, origin, direction, t, n);
    if (!hit || t > maxDistance) return false;
    distance = t;
    normal = n;
    return true;
}

} // namespace Engine
