#pragma once
// A camera shake profile: for each axis of position (camera-local, world units) and rotation
// (degrees about the camera's own axes), how far and how fast it wanders. The shake is smooth
// gradient noise of time, so the same seed and the same frames give the same shake.
#include <cstdint>

#include "engine/core/Math.h"

namespace Engine {

struct NoiseSettings {
    Vector3 positionAmplitude;
    // Cycles per second.
    Vector3 positionFrequency{1, 1, 1};
    Vector3 rotationAmplitude;
    Vector3 rotationFrequency{1, 1, 1};

    // Smooth noise in [-1, 1] of `t`, different for each seed; 0 at whole numbers of `t`.
    static float Perlin(double t, std::uint32_t seed);
};

} // namespace Engine
