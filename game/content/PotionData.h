#pragma once
// One potion: its recipe and brewing time, and what it does when dropped on the board in a fight:
// an area of a radius (in board cells) and a lifetime that gives every character of one side
// inside it the potion's stat modifiers. Each constructed object has its own UniqueId, so the
// modifiers of two drops of one potion kind are keyed apart.
#include <functional>
#include <string>
#include <vector>

#include "engine/json/Guid.h"
#include "game/content/RecipeIngredient.h"
#include "game/content/StatModifier.h"

namespace Quellor::Game {

class PotionData {
public:
    std::string PotionName;
    std::string PotionId;
    std::string Description;
    std::string Icon; // sprite name
    std::vector<RecipeIngredient> Ingredients;
    float BrewMinutes = 0.0f;
    int UnlockLevel = 0; // for the authoring tools; unlock levels come from the recipe book
    float EffectRadius = 0.0f;
    float EffectDuration = 0.0f;
    std::string ExplosionParticle; // for the authoring tools; the game does not read it
    std::string PotionEffect;      // the effect area's template
    bool doesEffectAllies = false;
    std::vector<StatModifier> StatModifiers;

    PotionData();
    // A copy is a new runtime potion: it gets its own UniqueId.
    PotionData(const PotionData& other);
    PotionData& operator=(const PotionData& other);

    const Engine::Guid& UniqueId() const { return uniqueId; }
    // "<UniqueId>_<PotionId>": the key of this potion's modifiers on a character.
    std::string UniquePotionId() const;

    // Every selected line has a recipe line of the same ingredient and exactly its amount (an
    // empty selection gives true).
    bool IsIngredientsForThisRecipe(const std::vector<RecipeIngredient>& currentIngredients) const;
    // In recipe order, the ingredients the selection lacks or holds too few of.
    std::vector<const IngredientData*> GetRemainingIngredientsForThisRecipe(
        const std::vector<RecipeIngredient>& currentIngredients) const;

    // Recipe lines name ingredients by id; `findIngredient` resolves them to the book's records.
    static void Load(Engine::AssetReader& reader, PotionData& out,
                     const std::function<const IngredientData*(const std::string&)>& findIngredient);

private:
    Engine::Guid uniqueId;
};

} // namespace Quellor::Game
