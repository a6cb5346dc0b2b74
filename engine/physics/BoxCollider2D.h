#pragma once
// A rectangle on the x/y plane: `size` along the local x and y axes, turned about z and scaled.
#include "engine/physics/Collider2D.h"

namespace Engine {

class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1.0f, 1.0f};

    WorldShape2D GetWorldShape() const override;
};

} // namespace Engine
