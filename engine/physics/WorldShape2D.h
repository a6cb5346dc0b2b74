#pragma once
// A 2D collider's shape on the x/y plane where its transform puts it: a circle or an oriented box,
// with the overlap test of the 2D physics step. Plain value; computed afresh for every step.
#include "engine/core/Math.h"

namespace Engine {

struct WorldShape2D {
    enum class Type { Circle, Box };

    Type type = Type::Circle;
    Vector2 center;
    float radius = 0.0f;
    // Box: unit axes and the half size along each.
    Vector2 axes[2] = {Vector2(1, 0), Vector2(0, 1)};
    Vector2 halfExtents;
    Vector2 min, max;

    static WorldShape2D Circle(Vector2 center, float radius);
    static WorldShape2D Box(Vector2 center, Vector2 axisX, Vector2 halfExtents);

    bool BoundsOverlap(const WorldShape2D& other) const;
    // True when the shapes touch; `contact` is then a point where they meet (for two boxes, an
    // approximation inside the overlap).
    bool Overlaps(const WorldShape2D& other, Vector2& contact) const;
};

} // namespace Engine
