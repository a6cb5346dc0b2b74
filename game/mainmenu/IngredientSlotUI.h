#pragma once
// An ingredient slot of the potion screen, in one of three roles: an owned ingredient (a tap
// puts one into the cauldron), a line of the cauldron's selection (a tap takes one out), or a
// recipe line of the potion detail window (display only).
#include "engine/events/Subscription.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/IngredientData.h"
#include "game/menu/BaseButton.h"

namespace Quellor::Game {

class IngredientSlotUI : public BaseButton {
public:
    enum class IngredientSlotType { Select = 0, Remove = 1, None = 2 };

    // Set by the slot's template.
    Engine::Handle<Engine::Image> iconImage;
    Engine::Handle<Engine::Text> countText;
    Engine::Handle<Engine::Text> nameText;
    IngredientSlotType slotType = IngredientSlotType::Select;

    const Game::IngredientData* IngredientData() const { return ingredientData; }

    // `count` -1 shows the owned count less what the cauldron holds.
    void Init(const Game::IngredientData* data, int count);
    void UpdateUI();
    void OnClick();

    void Awake() override;

private:
    const Game::IngredientData* ingredientData = nullptr;
    int forceCount = -1;
    Engine::Subscription selectionSubscription;
};

} // namespace Quellor::Game
