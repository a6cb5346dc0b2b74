#pragma once
// Colours the characters of its object's text along a rainbow that moves one step every
// `refreshSpeed` seconds.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Text.h"

namespace Quellor::Game {

class RainbowText : public Engine::Component {
public:
    float refreshSpeed = 0.1f;
    Engine::Handle<Engine::Text> txtMshComp;
    int count = 0;

    // "#RRGGBB" or "#RRGGBBAA" (also with "0x" or no prefix); alpha is 255 unless eight digits
    // are given. A text that is not a colour gives white, with a warning.
    static Engine::Color hexToColor(std::string_view hex);
    // The colour `step` of a rainbow of `numOfSteps` steps, as "#RRGGBB".
    static std::string Rainbow(int numOfSteps, int step);

    void Start() override;

private:
    Engine::Task<void> ColourLoop();
    void ColourOnce();
};

} // namespace Quellor::Game
