#pragma once
// Keeps its object facing the main camera every frame, turned round when `flip` is set.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace Quellor::Game {

class LookAtCamera : public Engine::Component {
public:
    bool flip = false;
    Engine::Handle<Engine::Transform> cam;

    void Start() override;
    void Update() override;
};

} // namespace Quellor::Game
