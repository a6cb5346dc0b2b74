#pragma once
// Settings asset of the camera service: the camera configs, the default shake noise, and the
// noise profiles both refer to by name.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "BaseScripts/Runtime/CameraService/CameraConfig.h"
#include "engine/camera/NoiseSettings.h"
#include "engine/json/Json.h"

namespace Tovane::BaseServices::CameraServices {

struct NamedNoiseProfile {
    std::string name;
    std::shared_ptr<Engine::NoiseSettings> profile;
};

class CameraServiceSettings {
public:
    std::vector<CameraConfig> cameraConfigs;
    std::shared_ptr<Engine::NoiseSettings> defaultShakeNoise;
    std::vector<NamedNoiseProfile> noiseProfiles;

    // The first config with that name (ordinal comparison), or null.
    const CameraConfig* GetConfigByName(std::string_view name) const;
};

// Reads the settings from their JSON asset:
//   {"noiseProfiles": [{"name": "shake", "positionAmplitude": {"x": 0.2, "y": 0.2, "z": 0},
//                       "positionFrequency": {...}, "rotationAmplitude": {...}, "rotationFrequency": {...}}],
//    "cameraConfigs": [{"name": "combat_cam", "shakeNoise": "shake"}], "defaultShakeNoise": "shake"}
// On a bad value, a noise name no profile has, or a repeated name returns false with `error`
// naming the file and the field, and leaves `out` untouched.
bool LoadCameraServiceSettings(const Engine::Json& json, const std::string& file, CameraServiceSettings& out,
                               std::string& error);

} // namespace Tovane::BaseServices::CameraServices
