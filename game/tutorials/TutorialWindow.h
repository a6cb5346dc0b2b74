#pragma once
// Base of the tutorial windows: a window with its explaining text.
#include "BaseScripts/Runtime/WindowService/Window.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace Quellor::Game {

class TutorialWindow : public Tovane::BaseServices::Windows::Window {
public:
    Engine::Handle<Engine::Text> tutorialText;
};

} // namespace Quellor::Game
