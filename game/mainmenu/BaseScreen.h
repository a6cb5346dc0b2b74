#pragma once
// Base of the menu's full-screen screens, which the menu controller switches between.
#include "engine/core/Component.h"

namespace Quellor::Game {

class BaseScreen : public Engine::Component {
public:
    virtual void Show() {}
    virtual void Hide() {}
};

} // namespace Quellor::Game
