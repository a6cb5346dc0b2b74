#pragma once
// Runs the game's online start-up once, when it starts: the local notification set-up (not
// waited for), the cloud availability check, then the first guest sign-in. It loads no scene.
#include "engine/core/Component.h"
#include "engine/tasks/Task.h"

namespace Quellor::Game {

class GameLoader : public Engine::Component {
public:
    void Start() override;

private:
    Engine::Task<> StartUp();
};

} // namespace Quellor::Game
