#pragma once
// A popup that presents one newly opened feature with its icon and name.
#include "BaseScripts/Runtime/WindowService/Window.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/FeatureConfig.h"

namespace Quellor::Game {

class FeatureUnlockWindow : public Tovane::BaseServices::Windows::Window {
public:
    // Set by the window's template.
    Engine::Handle<Engine::Image> icon;
    Engine::Handle<Engine::Text> text;

    // Shows the feature's name and icon; null leaves the window as it is.
    void Setup(const FeatureConfig* featureConfig);
};

} // namespace Quellor::Game
