#pragma once
// The flight style of a fly-to-target burst: homing speed and random drift (in particle heights),
// the size particles grow to, the spacing of spawns and whether arrivals bounce off the target.
#include "engine/json/AssetReader.h"
#include "engine/core/Math.h"

namespace Tovane::BaseServices::UIAnimator {

struct DestinationActionData {
    // Particle heights per 1/30 s at full homing speed.
    float speed = 0;
    // Minimum (x) and maximum (y) of the random initial drift, horizontal and vertical.
    Engine::Vector2 speedRandX;
    Engine::Vector2 speedRandY;
    Engine::Vector3 scale;
    // Hundredths of a second between two spawns.
    float spawnDelayFactor = 0;
    bool bounceBack = false;

    // A burst with this style can reach its target: a positive speed, ranges in order, a spawn
    // spacing of 0 or more.
    bool CanFinish() const;
};

// Reads {"speed", "speedRandX": {"x", "y"}, "speedRandY", "scale": {"x", "y", "z"},
// "spawnDelayFactor", "bounceBack"}; members left out keep their values. A style that could never
// finish (see CanFinish) is refused with Engine::AssetError naming the field.
void ReadDestinationActionData(Engine::AssetReader& reader, DestinationActionData& out);

} // namespace Tovane::BaseServices::UIAnimator
