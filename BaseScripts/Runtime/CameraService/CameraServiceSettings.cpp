#include "BaseScripts/Runtime/CameraService/CameraServiceSettings.h"

#include "BaseScripts/Runtime/Utilities/SettingsReader.h"

namespace Tovane::BaseServices::CameraServices {

const CameraConfig* CameraServiceSettings::GetConfigByName(const std::string& name) const {
    for (const auto& config : cameraConfigs)
        if (config.name == name) return &config;
    return nullptr;
}

bool LoadCameraServiceSettings(const Engine::Json& json, const std::string& file, CameraServiceSettings& out,
                               std::string& error) {
    try {
        CameraServiceSettings settings;
        Utilities::SettingsReader reader(json, file);
        reader.ReadObjects("cameraConfigs", [&](Utilities::SettingsReader& entry, std::size_t) {
            CameraConfig config;
            entry.Read("name", config.name);
            if (config.name.empty()) entry.Fail("name", "must name the camera");
            entry.Read("shakeNoise", config.shakeNoise);
            settings.cameraConfigs.push_back(std::move(config));
        });
        reader.Read("defaultShakeNoise", settings.defaultShakeNoise);
        reader.Finish();
        out = std::move(settings);
        return true;
    } catch (const Utilities::SettingsError& e) {
        error = e.what();
        return false;
    }
}

} // namespace Tovane::BaseServices::CameraServices
