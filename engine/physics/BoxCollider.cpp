#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace Engine {

WorldShape BoxCollider::GetWorldShape() const {
    Matrix4x4 m = transform().localToWorldMatrix();
    Vector3 axes[3];
    Vector3 scale;
    WorldShape::Decompose(m, axes, scale);
    Vector3 half{std::fabs(size.x) * scale.x * 0.5f, std::fabs(size.y) * scale.y * 0.5f, std::fabs(size.z) * scale.z * 0.5f};
    return WorldShape::Box(m.MultiplyPoint(center), axes, half);
}

} // namespace Engine
