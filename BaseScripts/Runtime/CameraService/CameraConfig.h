#pragma once
// A named virtual camera and the noise profile its shakes use.
#include <memory>
#include <string>

#include "engine/camera/NoiseSettings.h"

namespace Tovane::BaseServices::CameraServices {

struct CameraConfig {
    std::string name;
    // Null: the settings' defaultShakeNoise.
    std::shared_ptr<Engine::NoiseSettings> shakeNoise;
};

} // namespace Tovane::BaseServices::CameraServices
