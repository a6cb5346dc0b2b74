#pragma once
// A half-line in world space, as cast from the camera through a screen point.
#include "engine/core/Math.h"

namespace Engine {

struct Ray {
    Vector3 origin;
    // Unit length.
    Vector3 direction{0, 0, 1};
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace Engine
