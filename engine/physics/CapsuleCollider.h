#pragma once
// A capsule collider: `height` end to end along the local axis `direction` (0 = X, 1 = Y, 2 = Z),
// `radius` around it, `center` in local space. The height scales with that axis, the radius with
// the larger of the other two; a height under twice the radius makes a sphere.
#include "engine/physics/Collider.h"

namespace Engine {

class CapsuleCollider : public Collider {
public:
    Vector3 center;
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

    WorldShape GetWorldShape() const override;

private:
    // The last shape and what it was made from: every contact step asks for it, and a capsule
    // that did not move gives the same shape without taking its matrix apart again.
    struct Source {
        Matrix4x4 world;
        Vector3 center;
        float radius = 0.0f;
        float height = 0.0f;
        int direction = 0;
    };
    mutable Source cachedSource;
    mutable WorldShape cachedShape;
    mutable bool hasCachedShape = false;
};

} // namespace Engine
