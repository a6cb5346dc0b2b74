#include "engine/physics/BoxCollider2D.h"

#include <cmath>

namespace Engine {

WorldShape2D BoxCollider2D::GetWorldShape() const {
    Vector2 center, axisX, scale;
    PlaneFrame(center, axisX, scale);
    Vector2 half{std::fabs(size.x) * scale.x * 0.5f, std::fabs(size.y) * scale.y * 0.5f};
    return WorldShape2D::Box(center, axisX, half);
}

} // namespace Engine
