#pragma once
// A potion slot: icon, name and count of a potion; a tap opens (or closes) its recipe window.
// The run's draggable potion slot builds on it.
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/PotionData.h"
#include "game/menu/BaseButton.h"

namespace Quellor::Game {

class PotionSlotUI : public BaseButton {
public:
    // Set by the slot's template.
    Engine::Handle<Engine::Image> iconImage;
    Engine::Handle<Engine::Text> countText; // optional
    Engine::Handle<Engine::Text> nameText;

    const Game::PotionData* PotionData() const { return potionData; }

    void BaseOnClick() override;
    // `count` -1 shows the stored count.
    virtual void Init(const Game::PotionData* data, int count);
    void UpdateUI();

private:
    const Game::PotionData* potionData = nullptr;
    int forceCount = -1;
};

} // namespace Quellor::Game
