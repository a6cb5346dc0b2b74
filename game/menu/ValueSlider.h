#pragma once
// A filled bar with a value: the slider shows current over maximum, and an optional label says
// it as "current/max" with one decimal each.
#include "engine/core/Component.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Quellor::Game {

class ValueSlider : public Engine::Component {
public:
    Engine::Handle<Engine::Slider> slider;
    Engine::Handle<Engine::Text> valueText;

    // A maximum of 0 or less empties the bar and hides the slider's object.
    void UpdateSlider(float current, float max);
};

} // namespace Quellor::Game
