#pragma once
// The tuning of a fly-to-target burst: homing speed, random drift, grown size, spawn spacing.
#include "BaseScripts/Runtime/Utilities/SettingsReader.h"
#include "engine/core/Math.h"

namespace Tovane::BaseServices::UIAnimator {

struct DestinationActionData {
    float speed = 0;
    Engine::Vector2 speedRandX;
    Engine::Vector2 speedRandY;
    Engine::Vector3 scale;
    float spawnDelayFactor = 0;
    bool bounceBack = false;
};

// Reads {"speed", "speedRandX": {"x", "y"}, "speedRandY", "scale": {"x", "y", "z"},
// "spawnDelayFactor", "bounceBack"}; members left out keep their values.
void ReadDestinationActionData(Utilities::SettingsReader& reader, DestinationActionData& out);

} // namespace Tovane::BaseServices::UIAnimator
