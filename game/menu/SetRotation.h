#pragma once
// Holds its object at a fixed world rotation every frame, whatever its parents do.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Quellor::Game {

class SetRotation : public Engine::Component {
public:
    // Euler angles in degrees.
    Engine::Vector3 rotation;

    void Update() override;
};

} // namespace Quellor::Game
