#pragma once
// One recipe line, or one line of the cauldron's selection: an ingredient (the recipe book's own
// record, compared by identity) and how many of it.
namespace Quellor::Game {

class IngredientData;

class RecipeIngredient {
public:
    const IngredientData* Ingredient = nullptr;
    int Amount = 0;
};

} // namespace Quellor::Game
