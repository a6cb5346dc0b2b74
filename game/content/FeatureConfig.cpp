/*
 * Reads one menu feature, with only its id checked for content here.
 */
#include "game/content/FeatureConfig.h"

#include "engine/json/AssetReader.h"

namespace Quellor::Game {

void FeatureConfig::Load(Engine::AssetReader& reader, FeatureConfig& out) {
    reader.Required("featureId", out.featureId);
    if (out.featureId.empty()) reader.Fail("featureId", "must not be empty");
    reader.Required("featureName", out.featureName);
    reader.Required("requiredLevel", out.requiredLevel);
    // FeatureConfig starts this at true, so a feature that omits the member stays enabled.
    reader.Optional("isEnabled", out.isEnabled);
    reader.Required("featureType", out.featureType);
    reader.Optional("featureIcon", out.featureIcon);
}

} // namespace Quellor::Game
