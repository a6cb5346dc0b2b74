#pragma once
// A 3D collider's shape where its transform puts it: a swept sphere (a sphere is a capsule whose
// core segment has no length) or an oriented box, with the overlap and ray tests the queries and
// the physics step use. Plain value; computed afresh for every query and step.
#include "engine/core/Math.h"

namespace Engine {

struct WorldShape {
    enum class Type { Capsule, Box };

    Type type = Type::Capsule;
    // Capsule: the core segment a-b and the radius around it.
    Vector3 a, b;
    float radius = 0.0f;
    // Box: centre, unit axes and the half size along each axis.
    Vector3 center;
    Vector3 axes[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};
    Vector3 halfExtents;
    // World-aligned bounds of either form.
    Vector3 min, max;

    static WorldShape Capsule(Vector3 a, Vector3 b, float radius);
    static WorldShape Box(Vector3 center, const Vector3 (&axes)[3], Vector3 halfExtents);

    // Splits a transform matrix into unit axes and the scale along each (degenerate axes fall back
    // to the world axes with scale 0).
    static void Decompose(const Matrix4x4& m, Vector3 (&axes)[3], Vector3& scale);

    bool BoundsOverlap(const WorldShape& other) const;
    // True when the shapes touch; `contact` is then a point where they meet (for two boxes, an
    // approximation inside the overlap).
    bool Overlaps(const WorldShape& other, Vector3& contact) const;
    // The first entry through the surface along a ray of unit direction within maxDistance.
    // A ray that starts inside the shape does not hit it.
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, float& distance, Vector3& normal) const;
};

} // namespace Engine
