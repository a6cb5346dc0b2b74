#pragma once
// The one place the hero, chest and claim screens ask the menu to change screens. The menu's
// controller installs the handler; with none installed a request is only logged, so the screens
// work in any scene. Screen numbers are the menu's: Main 0, Character 1, DetailedCharacter 2,
// ClaimReward 3, Store 4, Potion 5.
#include <functional>

namespace Quellor::Game {

class MenuScreenSwitch {
public:
    enum class Screen : int { Main = 0, Character = 1, DetailedCharacter = 2, ClaimReward = 3, Store = 4, Potion = 5 };

    // Started and not awaited by the callers.
    static void SwitchScreen(Screen screen);
    // Replaces the handler; an empty one removes it.
    static void SetHandler(std::function<void(Screen)> handler);
};

} // namespace Quellor::Game
