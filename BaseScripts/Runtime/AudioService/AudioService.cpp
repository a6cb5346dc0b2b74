#include "BaseScripts/Runtime/AudioService/AudioService.h"

namespace Tovane::BaseServices::Audio {

AudioService::AudioService(AudioServiceSettings* s) : settings(s) { (void)settings; }

bool LoadAudioServiceSettings(const nlohmann::ordered_json& json, const std::string& file, AudioServiceSettings& out,
                              std::string& error) {
    (void)file;
    if (!json.is_object()) {
        error = "expected an object";
        return false;
    }
    if (json.contains("dontDestroyOnLoad")) {
        if (!json["dontDestroyOnLoad"].is_boolean()) {
            error = "dontDestroyOnLoad: expected a boolean";
            return false;
        }
        out.dontDestroyOnLoad = json["dontDestroyOnLoad"].get<bool>();
    }
    return true;
}

} // namespace Tovane::BaseServices::Audio
