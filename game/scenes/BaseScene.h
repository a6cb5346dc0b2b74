#pragma once
// The scene the application opens first; it carries the framework's service locator.
#include "engine/core/Core.h"

namespace Quellor::Game {

class BaseSceneStartLog : public Engine::Component {
public:
    void Start() override;
};

void BuildBaseScene(Engine::Scene& scene);

} // namespace Quellor::Game
