#pragma once
// One trophy, heart or round marker: a win, a lose and a locked image of which exactly one shows
// once a state is set, and a pop-in animation.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace Quellor::Game {

class TrophyUI : public Engine::Component {
public:
    enum class State { Win = 0, Lose = 1, Locked = 2 };

    Engine::Handle<Engine::Image> loseTrophy;
    Engine::Handle<Engine::Image> winTrophy;
    Engine::Handle<Engine::Image> lockedTrophy;

    Engine::Image* WinTrophy() const { return winTrophy.Get(); }
    Engine::Image* LoseTrophy() const { return loseTrophy.Get(); }
    Engine::Image* LockedTrophy() const { return lockedTrophy.Get(); }

    // Shows the state's image alone; any other value changes nothing.
    void Setup(State state);
    // From scale 0 to 1 over 0.3 s (out-back) after `delay` seconds.
    void Animate(float delay);
    // The same sprite on all three images.
    void SetSprite(const std::string& sprite);

    void OnDestroy() override;
};

} // namespace Quellor::Game
