#pragma once
// The walkable area of the board plane (y = 0): one rectangle or several, set by the scene that
// lays out the board. With no area set, the whole plane is walkable. Agents move in straight
// lines and are held inside the area; there is no routing around holes between rectangles.
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

struct NavMeshRect {
    float minX = 0.0f, maxX = 0.0f, minZ = 0.0f, maxZ = 0.0f;
};

struct NavMeshHit {
    Vector3 position;
    float distance = 0.0f;
    bool hit = false;
};

class NavMesh {
public:
    static constexpr int AllAreas = -1;

    // One walkable rectangle. Swapped bounds are put in order, with a warning.
    static void SetBounds(float minX, float maxX, float minZ, float maxZ);
    static void SetAreas(std::vector<NavMeshRect> areas);
    // Makes the whole plane walkable again.
    static void ClearBounds();
    static const std::vector<NavMeshRect>& Areas();

    // The walkable point nearest to p on the plane (y = 0); ties go to the earlier rectangle.
    static Vector3 ClosestPoint(Vector3 p);
    // The same within `areas` (the whole plane when empty), for callers that hold the areas
    // over many queries.
    static Vector3 ClosestPointIn(const std::vector<NavMeshRect>& areas, Vector3 p);
    // The walkable point nearest to sourcePosition, if it lies within maxDistance of it.
    // There is one kind of area, so areaMask is not consulted.
    static bool SamplePosition(Vector3 sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask = AllAreas);
};

} // namespace Engine
