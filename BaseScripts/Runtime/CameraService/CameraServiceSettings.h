#pragma once
// Settings asset of the camera service: the camera configs and the default shake noise.
#include <string>
#include <vector>

#include "BaseScripts/Runtime/CameraService/CameraConfig.h"
#include "engine/json/Json.h"

namespace Tovane::BaseServices::CameraServices {

class CameraServiceSettings {
public:
    std::vector<CameraConfig> cameraConfigs;
    std::string defaultShakeNoise;

    // The first config with that name, or null.
    const CameraConfig* GetConfigByName(const std::string& name) const;
};

// Reads the settings from their JSON asset. On a bad value returns false with `error` naming the
// file and the field, and leaves `out` untouched.
bool LoadCameraServiceSettings(const Engine::Json& json, const std::string& file, CameraServiceSettings& out,
                               std::string& error);

} // namespace Tovane::BaseServices::CameraServices
