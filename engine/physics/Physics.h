#pragma once
// Queries against the enabled 3D colliders of active objects, and the world's physics settings.
// Shapes come from the transforms at the moment of the query, so code that just moved an object
// sees it where it is now. Safe to call from any callback; ties go by creation order.
#include <limits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

namespace Engine {

class Collider;

// Whether a query sees trigger colliders: as `Physics::queriesHitTriggers()` says, never, or always.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

class Physics {
public:
    static constexpr int AllLayers = -1;
    static constexpr int DefaultRaycastLayers = -1;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // Acceleration of dynamic bodies with useGravity; (0, -9.81, 0) in a new application.
    static Vector3 gravity();
    static void SetGravity(Vector3 value);
    // What QueryTriggerInteraction::UseGlobal means; true in a new application.
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);

    // The nearest collider the ray enters within maxDistance; colliders that contain the origin
    // are not hit. A zero direction or a negative distance hits nothing. hitInfo is reset on a miss.
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hitInfo, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
    // Every collider the ray enters, nearest first.
    static std::vector<RaycastHit> RaycastAll(
        Vector3 origin, Vector3 direction, float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
    // The colliders touching the sphere, in creation order.
    static std::vector<Collider*> OverlapSphere(
        Vector3 position, float radius, int layerMask = AllLayers,
        QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
};

} // namespace Engine
