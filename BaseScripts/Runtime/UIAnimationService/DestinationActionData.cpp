#include "BaseScripts/Runtime/UIAnimationService/DestinationActionData.h"

#include <cmath>

namespace Tovane::BaseServices::UIAnimator {

bool DestinationActionData::CanFinish() const {
    return std::isfinite(speed) && speed > 0 && speedRandX.x <= speedRandX.y && speedRandY.x <= speedRandY.y &&
           spawnDelayFactor >= 0;
}

void ReadDestinationActionData(Engine::AssetReader& reader, DestinationActionData& out) {
    DestinationActionData data = out;
    reader.Optional("speed", data.speed);
    reader.Optional("speedRandX", data.speedRandX);
    reader.Optional("speedRandY", data.speedRandY);
    reader.Optional("scale", data.scale);
    reader.Optional("spawnDelayFactor", data.spawnDelayFactor);
    reader.Optional("bounceBack", data.bounceBack);
    if (!(data.speed > 0)) reader.Fail("speed", "must be above 0, or the particles never reach their target");
    if (data.speedRandX.x > data.speedRandX.y) reader.Fail("speedRandX", "has its minimum (x) above its maximum (y)");
    if (data.speedRandY.x > data.speedRandY.y) reader.Fail("speedRandY", "has its minimum (x) above its maximum (y)");
    if (data.spawnDelayFactor < 0) reader.Fail("spawnDelayFactor", "must not be negative");
    out = data;
}

} // namespace Tovane::BaseServices::UIAnimator
