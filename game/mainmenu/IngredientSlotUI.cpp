/*
 * Shows one ingredient with its count and turns a tap into a change of the potion screen's
 * selection. Init stores the ingredient, draws it and subscribes to selection changes, so that the
 * count follows taps made on other slots. Stock comes from PotionSystem and the selection from
 * PotionScreenController; the slot keeps no amounts of its own apart from a forced count.
 */
#include "game/mainmenu/IngredientSlotUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/mainmenu/CauldronController.h"
#include "game/mainmenu/PotionScreenController.h"
#include "game/progression/PotionSystem.h"

namespace Quellor::Game {

namespace {

// Finds the line by the ingredient's address, not its id; an ingredient that isn't selected counts
// as 0.
int SelectedAmount(const IngredientData* ingredient) {
    const PotionScreenController* screen = PotionScreenController::Instance();
    if (screen == nullptr) return 0;
    for (const RecipeIngredient& line : screen->SelectedIngredients())
        if (line.Ingredient == ingredient) return line.Amount;
    return 0;
}

// Looks the stock up by id. A missing system, ingredient or entry gives 0.
int OwnedAmount(const IngredientData* ingredient) {
    PotionSystem* potions = PotionSystem::Instance();
    if (potions == nullptr || ingredient == nullptr) return 0;
    const auto& owned = potions->GetEntity().ingredients;
    const int* amount = owned.Find(ingredient->IngredientId);
    return amount != nullptr ? *amount : 0;
}

} // namespace

void IngredientSlotUI::Awake() {
    BaseButton::Awake();
    if (Engine::Button* button = Button()) button->onClick.AddListener(*this, [this] { OnClick(); });
}

void IngredientSlotUI::Init(const Game::IngredientData* data, int count) {
    ingredientData = data;
    forceCount = count;
    UpdateUI();
    // Dropped before subscribing again, so a slot set up twice doesn't keep its old subscription,
    // even when there is no screen to subscribe to.
    selectionSubscription = {};
    if (PotionScreenController* screen = PotionScreenController::Instance())
        selectionSubscription = screen->OnSelectedIngredientsChanged.Subscribe([this] { UpdateUI(); });
}

void IngredientSlotUI::UpdateUI() {
    if (Engine::Image* icon = iconImage.Get()) icon->SetSprite(ingredientData != nullptr ? ingredientData->Icon : "white");
    if (Engine::Text* name = nameText.Get()) name->SetText(ingredientData != nullptr ? ingredientData->IngredientName : "");
    if (Engine::Text* count = countText.Get()) {
        // With 5 owned and 2 in the cauldron this shows 3. Any other count than -1 is shown as
        // given, 0 included.
        const int shown = forceCount != -1 ? forceCount : OwnedAmount(ingredientData) - SelectedAmount(ingredientData);
        count->SetText(std::to_string(shown));
    }
}

void IngredientSlotUI::OnClick() {
    PotionScreenController* screen = PotionScreenController::Instance();
    PotionSystem* potions = PotionSystem::Instance();
    if (screen == nullptr || potions == nullptr || ingredientData == nullptr) return;
    switch (slotType) {
    case IngredientSlotType::Select: {
        const auto& owned = potions->GetEntity().ingredients;
        if (!owned.Contains(ingredientData->IngredientId)) return;
        // What is already selected counts as spent: with 2 owned and 2 selected, a tap does
        // nothing. Nor can ingredients be added while a potion brews.
        if (OwnedAmount(ingredientData) - SelectedAmount(ingredientData) <= 0 || potions->IsThereBrewingPotion()) return;
        screen->SelectIngredient(ingredientData->IngredientId, 1);
        // The flight is decoration: the selection has been made by now, with or without a cauldron
        // in the scene.
        if (CauldronController* cauldron = Engine::FindObjectOfType<CauldronController>())
            cauldron->FlyIngredientToCauldron(*this);
        break;
    }
    case IngredientSlotType::Remove:
        screen->RemoveSelectedIngredient(ingredientData->IngredientId, 1);
        break;
    case IngredientSlotType::None:
        break;
    }
}

} // namespace Quellor::Game
