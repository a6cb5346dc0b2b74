#include "BaseScripts/Runtime/UIAnimationService/DestinationActionData.h"

#include "BaseScripts/Runtime/Utilities/SettingsReader.h"

namespace Tovane::BaseServices::UIAnimator {

void ReadDestinationActionData(Utilities::SettingsReader& reader, DestinationActionData& out) {
    reader.Read("speed", out.speed);
    reader.Read("speedRandX", out.speedRandX);
    reader.Read("speedRandY", out.speedRandY);
    reader.Read("scale", out.scale);
    reader.Read("spawnDelayFactor", out.spawnDelayFactor);
    reader.Read("bounceBack", out.bounceBack);
}

} // namespace Tovane::BaseServices::UIAnimator
