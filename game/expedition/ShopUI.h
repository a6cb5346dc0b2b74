#pragma once
// The shop panel of the battle scene: lays out each shop step of a round and sells its offers.
// The screen switcher shows and hides it.
#include "engine/core/SingletonComponent.h"

namespace Quellor::Game {

class ShopUI : public Engine::SingletonComponent<ShopUI> {
public:
    // Fade the panel in or out; its object is inactive while hidden.
    void Show();
    void Hide();
    bool IsHidden() const { return isHidden; }

private:
    bool isHidden = true;
};

} // namespace Quellor::Game
