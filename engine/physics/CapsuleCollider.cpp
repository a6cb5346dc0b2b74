#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Transform.h"

namespace Engine {

WorldShape CapsuleCollider::GetWorldShape() const {
    Matrix4x4 m = transform().localToWorldMatrix();
    // Compared bit for bit, so a reused shape is exactly the one that would be made again.
    const Source now{m, center, radius, height, direction};
    if (hasCachedShape && std::memcmp(&now.world, &cachedSource.world, sizeof now.world) == 0 &&
        std::memcmp(&now.center, &cachedSource.center, sizeof now.center) == 0 &&
        std::memcmp(&now.radius, &cachedSource.radius, sizeof now.radius) == 0 &&
        std::memcmp(&now.height, &cachedSource.height, sizeof now.height) == 0 && now.direction == cachedSource.direction)
        return cachedShape;
    Vector3 axes[3];
    Vector3 scale;
    WorldShape::Decompose(m, axes, scale);
    const float s[3] = {scale.x, scale.y, scale.z};
    int axis = std::clamp(direction, 0, 2);
    float r = std::fabs(radius) * std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    float half = std::max(std::fabs(height) * s[axis] * 0.5f - r, 0.0f);
    Vector3 c = m.MultiplyPoint(center);
    cachedShape = WorldShape::Capsule(c - axes[axis] * half, c + axes[axis] * half, r);
    cachedSource = now;
    hasCachedShape = true;
    return cachedShape;
}

} // namespace Engine
