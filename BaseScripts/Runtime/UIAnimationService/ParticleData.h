#pragma once
// One live particle of a burst and its motion state.
#include "BaseScripts/Runtime/UIAnimationService/UIParticle.h"

namespace Tovane::BaseServices::UIAnimator {

struct ParticleData {
    Engine::Handle<UIParticle> particle;
    // Drift per 1/60 s, horizontal and vertical.
    float xa = 0;
    float ya = 0;
    // The share of the homing speed reached, 0 to 1.
    float moveSpeedFactor = 0;
    bool reached = false;
};

} // namespace Tovane::BaseServices::UIAnimator
