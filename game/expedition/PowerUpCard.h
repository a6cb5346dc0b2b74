#pragma once
// One card of the power-up window: the rarity's colours on its background and ribbon, the rarity's
// name, the modifier's value and the stat's name (each text twice, for the card's two layouts).
// Clicking it gives the power-up to the player for the current round and closes the window.
#include "engine/core/Object.h"
#include "game/content/PowerUpData.h"
#include "game/menu/BaseButton.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Quellor::Game {

class PowerUpCard : public BaseButton {
public:
    // Set by the card's template.
    Engine::Handle<Engine::Image> background;
    Engine::Handle<Engine::Image> ribbon;
    Engine::Handle<Engine::Image> ribbonFrame;
    Engine::Handle<Engine::Text> rarityText;
    Engine::Handle<Engine::Text> modifierText;
    Engine::Handle<Engine::Text> modifierText1;
    Engine::Handle<Engine::Text> titleText;
    Engine::Handle<Engine::Text> titleText1;

    const PowerUpData::RarityData& RarityData() const { return rarityData; }

    // Shows the entry and scales the card in from nothing.
    void Init(const PowerUpData::RarityData& entry);

    void BaseOnClick() override;
    void OnDisable() override;

private:
    PowerUpData::RarityData rarityData;
};

} // namespace Quellor::Game
