/*
 * Loads the recipe book and finds its ingredients and potions by id. The three lists are read in
 * dependency order: potions resolve their recipe lines against the ingredients already loaded, and
 * unlock entries resolve against the loaded potions. These links are plain pointers into records
 * the book owns.
 */
#include "game/content/RecipeData.h"

#include <limits>

#include "engine/json/AssetReader.h"

namespace Quellor::Game {

const IngredientData* RecipeData::FindIngredient(std::string_view id) const {
    // A linear scan for an exact match; null tells Load that the id is unknown or still free.
    for (const auto& ingredient : Ingredients)
        if (ingredient->IngredientId == id) return ingredient.get();
    return nullptr;
}

const PotionData* RecipeData::FindPotion(std::string_view id) const {
    for (const auto& potion : Potions)
        if (potion->PotionId == id) return potion.get();
    return nullptr;
}

void RecipeData::Load(Engine::AssetReader& reader, RecipeData& out) {
    // Clearing destroys the old records, so ingredient and potion pointers taken from this book
    // before a reload become dangling.
    out.Ingredients.clear();
    out.Potions.clear();
    out.PotionUnlockLevels.clear();
    reader.Objects("Ingredients", Engine::ListRule::NonEmpty, [&](Engine::AssetReader& entry, std::size_t index) {
        // Each record gets its own heap allocation, so its address survives when the vector grows
        // and reallocates.
        auto ingredient = std::make_unique<IngredientData>();
        IngredientData::Load(entry, *ingredient);
        // Looked up before the push, or the new record would find itself.
        if (out.FindIngredient(ingredient->IngredientId) != nullptr)
            reader.FailAt("Ingredients", index, "ingredient id '" + ingredient->IngredientId + "' is used twice");
        out.Ingredients.push_back(std::move(ingredient));
    });
    reader.Objects("Potions", Engine::ListRule::NonEmpty, [&](Engine::AssetReader& entry, std::size_t index) {
        auto potion = std::make_unique<PotionData>();
        // The lookup searches out.Ingredients, so reading Potions before that list is filled would
        // fail on the first recipe line.
        PotionData::Load(entry, *potion, [&](const std::string& id) { return out.FindIngredient(id); });
        if (out.FindPotion(potion->PotionId) != nullptr)
            reader.FailAt("Potions", index, "potion id '" + potion->PotionId + "' is used twice");
        out.Potions.push_back(std::move(potion));
    });
    reader.Objects("PotionUnlockLevels", Engine::ListRule::NonEmpty, [&](Engine::AssetReader& entry, std::size_t index) {
        std::string id;
        entry.Required("Potion", id);
        PotionUnlockLevel unlock;
        unlock.Potion = out.FindPotion(id);
        if (unlock.Potion == nullptr) entry.Fail("Potion", "unknown potion id '" + id + "'");
        if (!entry.OptionalInRange("UnlockLevel", unlock.UnlockLevel, 0, std::numeric_limits<int>::max()))
            entry.Fail("UnlockLevel", "is missing");
        // Comparing pointers is enough because potion ids are unique by now. A potion without an
        // unlock entry is not refused.
        for (const PotionUnlockLevel& other : out.PotionUnlockLevels)
            if (other.Potion == unlock.Potion) reader.FailAt("PotionUnlockLevels", index, "names '" + id + "' twice");
        out.PotionUnlockLevels.push_back(unlock);
    });
}

} // namespace Quellor::Game
