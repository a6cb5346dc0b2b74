#pragma once
// What a screen-space-camera canvas needs from the camera that shows the world: projecting a
// world point to screen pixels (lower-left origin, y up). The camera module implements it.
#include "engine/core/Math.h"

namespace Engine {

class ICanvasCamera {
public:
    virtual ~ICanvasCamera() = default;
    virtual Vector3 WorldToScreenPoint(Vector3 worldPoint) const = 0;
};

} // namespace Engine
