#pragma once
// The code-built potion screen and its templates: the ingredient slots of its three roles, the
// potion slot, the flying ingredient icon and the potion detail window.
namespace Engine {
class Transform;
}

namespace Quellor::Game {

class PotionScreenController;

struct PotionPrefabs {
    static constexpr const char* IngredientSlotTemplate = "IngredientSlot";
    static constexpr const char* SmallIngredientSlotTemplate = "SmallIngredientSlot";
    static constexpr const char* RecipeIngredientSlotTemplate = "RecipeIngredientSlot";
    static constexpr const char* PotionSlotTemplate = "PotionSlot";
    static constexpr const char* FlyingIngredientTemplate = "FlyingIngredient";
    static constexpr const char* PotionDetailWindowTemplate = "PotionDetailWindow";

    static void RegisterAll();
    // The screen, hidden, filling `parent`.
    static PotionScreenController& BuildScreen(Engine::Transform& parent);
};

} // namespace Quellor::Game
