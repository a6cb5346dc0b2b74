#include "engine/cloud/AdSettings.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/json/AssetReader.h"
#include "engine/platform/AssetFiles.h"

namespace Engine {

bool AdSettings::IsValidAdUnitId(const std::string& id) {
    return id.size() == AdUnitIdLength &&
           std::all_of(id.begin(), id.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
}

AdSettings AdSettings::Load() {
    AdSettings settings;
    try {
        const Json document = AssetFiles::ReadJson(AssetPath);
        AssetReader reader(document, AssetPath);
        AdSettings read;
        reader.Required("interstitialAdUnitId", read.interstitialAdUnitId);
        if (!IsValidAdUnitId(read.interstitialAdUnitId))
            reader.Fail("interstitialAdUnitId", "must be 16 lower-case letters or digits");
        reader.Required("rewardedAdUnitId", read.rewardedAdUnitId);
        if (!IsValidAdUnitId(read.rewardedAdUnitId)) reader.Fail("rewardedAdUnitId", "must be 16 lower-case letters or digits");
        reader.OptionalInRange("videoSeconds", read.videoSeconds, 0.0f, 120.0f);
        reader.Finish();
        settings = read;
    } catch (const std::exception& e) {
        Log::Warning(std::string("Ad settings refused, the default ad units are used: ") + e.what());
    }
    return settings;
}

} // namespace Engine
