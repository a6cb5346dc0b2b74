#pragma once
// A named virtual camera and the noise profile its shakes use.
#include <string>

namespace Tovane::BaseServices::CameraServices {

struct CameraConfig {
    std::string name;
    // The noise profile's asset name; empty for the settings' default.
    std::string shakeNoise;
};

} // namespace Tovane::BaseServices::CameraServices
