#pragma once
// Base of the scene components that start a tutorial: showing it, and stepping it on.
#include "engine/core/Component.h"

namespace Quellor::Game {

class TutorialControllerBase : public Engine::Component {
public:
    virtual void ShowTutorial() {}
    virtual void ItarateTutorial() {}
};

} // namespace Quellor::Game
