#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace Engine {

WorldShape CapsuleCollider::GetWorldShape() const {
    Matrix4x4 m = transform().localToWorldMatrix();
    Vector3 axes[3];
    Vector3 scale;
    WorldShape::Decompose(m, axes, scale);
    const float s[3] = {scale.x, scale.y, scale.z};
    int axis = std::clamp(direction, 0, 2);
    float r = std::fabs(radius) * std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    float half = std::max(std::fabs(height) * s[axis] * 0.5f - r, 0.0f);
    Vector3 c = m.MultiplyPoint(center);
    return WorldShape::Capsule(c - axes[axis] * half, c + axes[axis] * half, r);
}

} // namespace Engine
