#pragma once
// A sphere collider: `center` in the object's local space; the radius scales with the largest
// axis of the lossy scale.
#include "engine/physics/Collider.h"

namespace Engine {

class SphereCollider : public Collider {
public:
    Vector3 center;
    float radius = 0.5f;

    WorldShape GetWorldShape() const override;
};

} // namespace Engine
