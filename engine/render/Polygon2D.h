#pragma once
// Small 2D polygon helpers for the draw lists: outlines of the procedural shapes, convex hulls and
// clipping of convex polygons. Points run counter-clockwise in a y-up plane.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Rect.h"

namespace Engine {

class Polygon2D {
public:
    using Points = std::vector<Vector2>;

    static Points Rectangle(const Rect& rect);
    // A rectangle whose corners are rounded by `radius` (capped at half the shorter side).
    static Points RoundedRectangle(const Rect& rect, float radius, int segmentsPerCorner = 6);
    static Points Ellipse(Vector2 center, float radiusX, float radiusY, int segments = 32);
    // The convex hull of any points, counter-clockwise; collinear points are dropped.
    static Points ConvexHull(Points points);
    // The part of a convex polygon on the side of the line through `point` that `normal` points to.
    static Points ClipHalfPlane(const Points& polygon, Vector2 point, Vector2 normal);
    static Points ClipToRect(const Points& polygon, const Rect& rect);
    // The part of a convex polygon inside the wedge from `apex` sweeping `sweepDegrees` from the
    // direction at `startDegrees` (negative sweeps run clockwise). Wedges wider than 180 degrees
    // come back as several convex pieces.
    static std::vector<Points> ClipWedge(const Points& polygon, Vector2 apex, float startDegrees, float sweepDegrees);
    // Twice the signed area (positive when counter-clockwise).
    static float SignedArea2(const Points& polygon);
};

} // namespace Engine
