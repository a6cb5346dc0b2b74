#pragma once
// The power-up window ("power_up_window"): opened by the power-up manager at a round's start, it
// shows the round's offer as cards half a second after it opens, hides the battle screens behind it
// meanwhile, and brings them back when a card is picked and the window closes.
#include <cstddef>
#include <vector>

#include "BaseScripts/Runtime/WindowService/Window.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/tasks/Task.h"

namespace Engine {
class RectTransform;
}

namespace Quellor::Game {

class PowerUpCard;

class GamePowerUpWindow : public Tovane::BaseServices::Windows::Window {
public:
    static constexpr const char* WindowId = "power_up_window";
    // How long the window stands open without cards, in milliseconds of game time.
    static constexpr int CardsDelayMilliseconds = 500;

    // Set by the window's template.
    Engine::PrefabRef powerUpCard;
    Engine::Handle<Engine::RectTransform> powerUpCardsParent;

    const std::vector<Engine::Handle<PowerUpCard>>& Cards() const { return cards; }
    // Clicks the card at `index`, as a touch on it would; false while there is no such card.
    bool Pick(std::size_t index);

    void Show() override;
    void Close() override;

private:
    Engine::Task<void> ShowCards();
    // The battle screens behind the window: hidden once the cards are up, back when it closes.
    void HideScreensBehind();
    void RestoreScreensBehind();

    std::vector<Engine::Handle<PowerUpCard>> cards;
};

} // namespace Quellor::Game
