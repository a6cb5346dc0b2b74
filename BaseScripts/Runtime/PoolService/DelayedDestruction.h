#pragma once
// A clone whose return to its pool is counting down.
#include "engine/core/GameObject.h"

namespace Tovane::BaseServices::PoolServices {

class DelayedDestruction {
public:
    Engine::Handle<Engine::GameObject> Clone;
    float Life = 0; // seconds of scaled game time left
};

} // namespace Tovane::BaseServices::PoolServices
