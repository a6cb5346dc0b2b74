#pragma once
// Settings asset of the audio service. (Placeholder until the audio service is built.)
#include <string>

#include <nlohmann/json.hpp>

namespace Tovane::BaseServices::Audio {

struct AudioServiceSettings {
    bool dontDestroyOnLoad = true;
};

// Reads the settings from their JSON asset; false with `error` naming the field on a bad value.
bool LoadAudioServiceSettings(const nlohmann::ordered_json& json, const std::string& file, AudioServiceSettings& out,
                              std::string& error);

} // namespace Tovane::BaseServices::Audio
