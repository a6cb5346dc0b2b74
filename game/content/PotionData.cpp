/*
 * Reads a potion from an asset, checks a cauldron selection against its recipe and gives each
 * constructed object its own identity. Load resolves each ingredient id to a record pointer
 * through the caller's lookup. The two recipe checks compare those pointers, so a selection must
 * point at the same records the lookup returned. They answer different questions: one whether what
 * was selected fits, the other what is still lacking.
 */
#include "game/content/PotionData.h"

#include <algorithm>
#include <limits>

#include "engine/json/AssetReader.h"
#include "engine/text/Format.h"
#include "game/content/IngredientData.h"

namespace Quellor::Game {

PotionData::PotionData() : uniqueId(Engine::Guid::NewGuid()) {}

// Members are copied by hand because uniqueId must differ. A new field has to be added here and in
// operator=, or copies silently keep its default. Declaring this constructor also suppresses the
// implicit move operations, so moving a PotionData copies it and yields a new id.
PotionData::PotionData(const PotionData& other)
    : PotionName(other.PotionName), PotionId(other.PotionId), Description(other.Description), Icon(other.Icon),
      Ingredients(other.Ingredients), BrewMinutes(other.BrewMinutes), UnlockLevel(other.UnlockLevel),
      EffectRadius(other.EffectRadius), EffectDuration(other.EffectDuration),
      ExplosionParticle(other.ExplosionParticle), PotionEffect(other.PotionEffect),
      doesEffectAllies(other.doesEffectAllies), StatModifiers(other.StatModifiers), uniqueId(Engine::Guid::NewGuid()) {}

// Keeps this object's own UniqueId: it stays the same runtime potion with new contents.
PotionData& PotionData::operator=(const PotionData& other) {
    // uniqueId is left out on purpose. PotionId does change, so a UniquePotionId string taken
    // before an assignment of another potion kind no longer matches the one built afterwards.
    PotionName = other.PotionName;
    PotionId = other.PotionId;
    Description = other.Description;
    Icon = other.Icon;
    Ingredients = other.Ingredients;
    BrewMinutes = other.BrewMinutes;
    UnlockLevel = other.UnlockLevel;
    EffectRadius = other.EffectRadius;
    EffectDuration = other.EffectDuration;
    ExplosionParticle = other.ExplosionParticle;
    PotionEffect = other.PotionEffect;
    doesEffectAllies = other.doesEffectAllies;
    StatModifiers = other.StatModifiers;
    return *this;
}

std::string PotionData::UniquePotionId() const {
    return Engine::Format("{0}_{1}", uniqueId.ToString(), PotionId);
}

// Tests the selection against the recipe and not the reverse, so true does not mean complete. For
// a recipe of A x2 and B x1, selecting A x2 gives true, A x1 gives false, and A x2 with C x1 gives
// false. GetRemainingIngredientsForThisRecipe tells whether anything is still lacking.
bool PotionData::IsIngredientsForThisRecipe(const std::vector<RecipeIngredient>& currentIngredients) const {
    return std::all_of(currentIngredients.begin(), currentIngredients.end(), [&](const RecipeIngredient& selected) {
        return std::any_of(Ingredients.begin(), Ingredients.end(), [&](const RecipeIngredient& line) {
            return line.Ingredient == selected.Ingredient && line.Amount == selected.Amount;
        });
    });
}

std::vector<const IngredientData*> PotionData::GetRemainingIngredientsForThisRecipe(
    const std::vector<RecipeIngredient>& currentIngredients) const {
    std::vector<const IngredientData*> remaining;
    for (const RecipeIngredient& line : Ingredients) {
        // Takes the first selection line of the ingredient and does not add up repeated lines:
        // with A x3 required, A x2 followed by A x1 still reports A. A surplus counts as enough
        // here, though IsIngredientsForThisRecipe rejects it.
        const auto selected = std::find_if(currentIngredients.begin(), currentIngredients.end(),
                                           [&](const RecipeIngredient& s) { return s.Ingredient == line.Ingredient; });
        if (selected == currentIngredients.end() || selected->Amount < line.Amount) remaining.push_back(line.Ingredient);
    }
    return remaining;
}

void PotionData::Load(Engine::AssetReader& reader, PotionData& out,
                      const std::function<const IngredientData*(const std::string&)>& findIngredient) {
    // Upper bound for fields that are limited only by not being negative.
    constexpr float Huge = std::numeric_limits<float>::max();
    reader.Required("PotionId", out.PotionId);
    if (out.PotionId.empty()) reader.Fail("PotionId", "must not be empty");
    reader.Required("PotionName", out.PotionName);
    reader.Optional("Description", out.Description);
    reader.Required("Icon", out.Icon);
    out.Ingredients.clear();
    reader.Objects("Ingredients", Engine::ListRule::NonEmpty, [&](Engine::AssetReader& line, std::size_t index) {
        std::string id;
        line.Required("Ingredient", id);
        RecipeIngredient ingredient;
        ingredient.Ingredient = findIngredient(id);
        if (ingredient.Ingredient == nullptr) line.Fail("Ingredient", "unknown ingredient id '" + id + "'");
        // A false result is turned into a failure, which makes the amount mandatory as well as
        // limited to 1 to 1000.
        if (!line.OptionalInRange("Amount", ingredient.Amount, 1, 1000)) line.Fail("Amount", "is missing");
        // Runs before the line is added, so it is not compared with itself. With a repeated
        // ingredient, both recipe checks would hold one selected line against two required
        // amounts.
        for (const RecipeIngredient& other : out.Ingredients)
            if (other.Ingredient == ingredient.Ingredient)
                reader.FailAt("Ingredients", index, "names ingredient '" + id + "' twice");
        out.Ingredients.push_back(ingredient);
    });
    if (!reader.OptionalInRange("BrewMinutes", out.BrewMinutes, 0.0f, Huge)) reader.Fail("BrewMinutes", "is missing");
    reader.Optional("UnlockLevel", out.UnlockLevel);
    if (!reader.OptionalInRange("EffectRadius", out.EffectRadius, 0.0f, Huge)) reader.Fail("EffectRadius", "is missing");
    if (!reader.OptionalInRange("EffectDuration", out.EffectDuration, 0.0f, Huge))
        reader.Fail("EffectDuration", "is missing");
    reader.Optional("ExplosionParticle", out.ExplosionParticle);
    reader.Optional("PotionEffect", out.PotionEffect);
    reader.Required("doesEffectAllies", out.doesEffectAllies);
    // The callback below appends, so modifiers from an earlier load into the same object must go
    // first.
    out.StatModifiers.clear();
    reader.Objects("StatModifiers", Engine::ListRule::NonEmpty, [&](Engine::AssetReader& entry, std::size_t) {
        StatModifier modifier;
        StatModifier::Load(entry, modifier);
        out.StatModifiers.push_back(std::move(modifier));
    });
}

} // namespace Quellor::Game
