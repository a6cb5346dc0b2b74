#pragma once
// A box collider: `size` along the local axes around `center`, turned and scaled by the transform.
#include "engine/physics/Collider.h"

namespace Engine {

class BoxCollider : public Collider {
public:
    Vector3 center;
    Vector3 size{1.0f, 1.0f, 1.0f};

    WorldShape GetWorldShape() const override;
};

} // namespace Engine
