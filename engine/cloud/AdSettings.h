#pragma once
// The ad units and the local ad backend's timing, from assets/settings/AdSettings.json. Each ad
// unit id is the 16-character id registered with the ad service (lower-case letters and digits).
#include <string>

namespace Engine {

struct AdSettings {
    static constexpr const char* AssetPath = "settings/AdSettings.json";
    static constexpr std::size_t AdUnitIdLength = 16;

    std::string interstitialAdUnitId = "a1b2c3d4e5f60718";
    std::string rewardedAdUnitId = "f8e7d6c5b4a39281";
    // How long the local backend's video runs before it can reward.
    float videoSeconds = 5.0f;

    // The asset; a missing or refused one is logged and the defaults are used.
    static AdSettings Load();
    static bool IsValidAdUnitId(const std::string& id);
};

} // namespace Engine
