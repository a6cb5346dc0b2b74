#pragma once
// A circle on the x/y plane; the radius scales with the larger of the x and y scales.
#include "engine/physics/Collider2D.h"

namespace Engine {

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

    WorldShape2D GetWorldShape() const override;
};

} // namespace Engine
