#pragma once
// The menu's store button: locked until the Store feature is unlocked, then it opens the store
// screen. The menu scene gives it the switch to its store screen.
#include <functional>

#include "game/menu/FeatureButton.h"

namespace Quellor::Game {

class StoreMenuButton : public FeatureButton {
public:
    // Set by the menu scene: switches the menu to its store screen.
    std::function<void()> switchToStore;

    void BaseOnClick() override;
};

} // namespace Quellor::Game
