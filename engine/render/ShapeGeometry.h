#pragma once
// Turns a ShapeRenderer into screen polygons through the camera: the faces of boxes, cylinders
// and cones that turn towards the camera, shaded by one fixed light; spheres and capsules as
// their outline with lighter bands towards the light; ground shapes flat and unshaded.
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class ShapeRenderer;
class WorldProjection;

struct ScreenPolygon {
    std::vector<Vector2> points; // screen pixels, convex
    Color color;
};

class ShapeGeometry {
public:
    static constexpr int RoundSegments = 24;

    // Appends the shape's polygons back to front; false (and nothing appended) when part of the
    // shape is behind the near plane or past the far one.
    static bool Build(const ShapeRenderer& shape, const WorldProjection& view, std::vector<ScreenPolygon>& out);
    // The colour of a face with a world normal under the fixed light.
    static Color Shade(Color base, Vector3 worldNormal);
    // The rounded outline bands of spheres and capsules: base colour times this, outermost first.
    static constexpr float BandShades[3] = {0.62f, 0.82f, 1.0f};
};

} // namespace Engine
