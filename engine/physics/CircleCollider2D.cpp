#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace Engine {

WorldShape2D CircleCollider2D::GetWorldShape() const {
    Vector2 center, axisX, scale;
    PlaneFrame(center, axisX, scale);
    return WorldShape2D::Circle(center, std::fabs(radius) * std::max(scale.x, scale.y));
}

} // namespace Engine
