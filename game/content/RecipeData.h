#pragma once
// The recipe book: every ingredient kind, every potion (in the order recipe scans walk), and the
// player level at which each potion unlocks. Recipes point at this book's own ingredient records.
#include <memory>
#include <string_view>
#include <vector>

#include "game/content/IngredientData.h"
#include "game/content/PotionData.h"

namespace Quellor::Game {

class RecipeData {
public:
    class PotionUnlockLevel {
    public:
        const PotionData* Potion = nullptr;
        int UnlockLevel = 0;
    };

    // Owned here and never moved once loaded, so recipe lines and unlock entries can point at them.
    std::vector<std::unique_ptr<IngredientData>> Ingredients;
    std::vector<std::unique_ptr<PotionData>> Potions;
    std::vector<PotionUnlockLevel> PotionUnlockLevels;

    const IngredientData* FindIngredient(std::string_view id) const;
    const PotionData* FindPotion(std::string_view id) const;

    // {"Ingredients", "Potions", "PotionUnlockLevels": [{"Potion": id, "UnlockLevel": n}]}; ids
    // must be unique and every reference known.
    static void Load(Engine::AssetReader& reader, RecipeData& out);
};

} // namespace Quellor::Game
