#pragma once
// One ray hit: the collider, where the ray entered it and the surface normal there.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace Engine {

struct RaycastHit {
    Handle<Collider> collider;
    Handle<Transform> transform; // the collider's transform
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f; // from the ray's origin to `point`
};

} // namespace Engine
