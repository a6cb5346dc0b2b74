#include "BaseScripts/Runtime/CameraService/CameraServiceSettings.h"

#include "BaseScripts/Runtime/Utilities/ReadSettings.h"

namespace Tovane::BaseServices::CameraServices {

const CameraConfig* CameraServiceSettings::GetConfigByName(std::string_view name) const {
    for (const auto& config : cameraConfigs)
        if (config.name == name) return &config;
    return nullptr;
}

bool LoadCameraServiceSettings(const Engine::Json& json, const std::string& file, CameraServiceSettings& out,
                               std::string& error) {
    return Utilities::ReadSettings(json, file, out, error, [&](Engine::AssetReader& reader, CameraServiceSettings& settings) {
        reader.OptionalObjects("noiseProfiles", Engine::ListRule::AllowEmpty, [&](Engine::AssetReader& entry, std::size_t) {
            NamedNoiseProfile named{{}, std::make_shared<Engine::NoiseSettings>()};
            entry.Optional("name", named.name);
            if (named.name.empty()) entry.Fail("name", "must name the profile");
            for (const auto& earlier : settings.noiseProfiles)
                if (earlier.name == named.name) entry.Fail("name", "repeats the profile '" + named.name + "'");
            entry.Optional("positionAmplitude", named.profile->positionAmplitude);
            entry.Optional("positionFrequency", named.profile->positionFrequency);
            entry.Optional("rotationAmplitude", named.profile->rotationAmplitude);
            entry.Optional("rotationFrequency", named.profile->rotationFrequency);
            settings.noiseProfiles.push_back(std::move(named));
        });
        auto readNoise = [&](Engine::AssetReader& at, std::string_view field) -> std::shared_ptr<Engine::NoiseSettings> {
            std::string name;
            if (!at.Optional(field, name) || name.empty()) return nullptr;
            for (const auto& named : settings.noiseProfiles)
                if (named.name == name) return named.profile;
            at.Fail(field, "names no noise profile: '" + name + "'");
        };
        reader.OptionalObjects("cameraConfigs", Engine::ListRule::AllowEmpty, [&](Engine::AssetReader& entry, std::size_t) {
            CameraConfig config;
            entry.Optional("name", config.name);
            if (config.name.empty()) entry.Fail("name", "must name the camera");
            config.shakeNoise = readNoise(entry, "shakeNoise");
            settings.cameraConfigs.push_back(std::move(config));
        });
        settings.defaultShakeNoise = readNoise(reader, "defaultShakeNoise");
    });
}

} // namespace Tovane::BaseServices::CameraServices
