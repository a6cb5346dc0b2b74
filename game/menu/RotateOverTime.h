#pragma once
// Spins its object about its own z axis at a constant speed, in the physics step.
#include "engine/core/Component.h"

namespace Quellor::Game {

class RotateOverTime : public Engine::Component {
public:
    // Degrees per second.
    float speed = 10;

    void FixedUpdate() override;
};

} // namespace Quellor::Game
