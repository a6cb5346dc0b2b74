#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace Engine {

WorldShape SphereCollider::GetWorldShape() const {
    Matrix4x4 m = transform().localToWorldMatrix();
    Vector3 axes[3];
    Vector3 scale;
    WorldShape::Decompose(m, axes, scale);
    Vector3 c = m.MultiplyPoint(center);
    return WorldShape::Capsule(c, c, std::fabs(radius) * std::max({scale.x, scale.y, scale.z}));
}

} // namespace Engine
