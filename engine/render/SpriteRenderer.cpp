#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Engine {

void SpriteRenderer::WorldCorners(Vector3 (&out)[4]) const {
    const float w = size.x * 0.5f, h = size.y * 0.5f;
    const Vector3 local[4] = {{-w, h, 0}, {w, h, 0}, {w, -h, 0}, {-w, -h, 0}};
    for (int i = 0; i < 4; ++i) out[i] = transform().TransformPoint(local[i]);
}

SpriteRenderer::Bounds SpriteRenderer::bounds() const {
    if (sprite.empty()) return {transform().position(), Vector3::Zero()};
    Vector3 corners[4];
    WorldCorners(corners);
    Vector3 lo = corners[0], hi = corners[0];
    for (const Vector3& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y), std::min(lo.z, c.z)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y), std::max(hi.z, c.z)};
    }
    return {(lo + hi) * 0.5f, hi - lo};
}

} // namespace Engine
