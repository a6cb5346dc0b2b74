/*
 * Fills the card from a PotionData and adds one slot per usable recipe line. Init only adds slots
 * and does not remove earlier ones, so call it once for each window instance.
 */
#include "game/mainmenu/PotionDetailWindow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/mainmenu/IngredientSlotUI.h"

namespace Quellor::Game {

void PotionDetailWindow::Init(const PotionData& potionData) {
    if (Engine::Image* icon = potionIcon.Get()) icon->SetSprite(potionData.Icon);
    if (Engine::Text* title = potionTitle.Get()) title->SetText(potionData.PotionName);
    if (Engine::Text* description = potionDescription.Get()) description->SetText(potionData.Description);
    Engine::RectTransform* parent = ingredientsParent.Get();
    // Picture and texts are already set here; without a parent or a template only the recipe is
    // left out.
    if (parent == nullptr || !ingredientsSlotTemplate) return;
    for (const RecipeIngredient& line : potionData.Ingredients) {
        if (line.Ingredient == nullptr) continue;
        Engine::GameObject& copy = ingredientsSlotTemplate->Instantiate();
        // Passing false keeps the copy's local layout values instead of preserving its world
        // position.
        copy.transform().SetParent(parent, false);
        if (auto* slot = copy.GetComponent<IngredientSlotUI>()) slot->Init(line.Ingredient, line.Amount);
    }
    // Places the new slots within this call rather than in a later layout pass.
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*parent);
}

} // namespace Quellor::Game
