/*
 * Runs the potion cycle on one saved entity: unlocking, matching a selection to a recipe, brewing,
 * collecting and spending. Methods fetch the entity through GetEntity, change it in place and then
 * call Save, so a change without that call stays in memory. BrewPotion refuses a second brew,
 * which is why the other methods read just the first entry of brewingPotions. The unlock pass runs
 * after the start and again after each feature unlock, and can be repeated because it skips ids
 * already listed.
 */
#include "game/progression/PotionSystem.h"

#include <algorithm>
#include <cmath>

#include "BaseScripts/Runtime/SaveService/ISaveService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/core/Log.h"
#include "engine/tasks/Awaitables.h"
#include "engine/text/Format.h"
#include "game/progression/FeatureSystem.h"
#include "game/progression/PlayerLevelSystem.h"
#include "game/progression/ReadyNotifications.h"

namespace Quellor::Game {

namespace {

using Tovane::BaseServices::TovaneServices;

constexpr int UnlockPassDelayFrames = 5;

// Compares ingredients by address, not by id, and appends at the end, so the list keeps the order
// of first appearance. Lines without an ingredient are skipped.
void AddOnce(std::vector<const IngredientData*>& list, const PotionData& potion) {
    for (const RecipeIngredient& line : potion.Ingredients)
        if (line.Ingredient != nullptr && std::find(list.begin(), list.end(), line.Ingredient) == list.end())
            list.push_back(line.Ingredient);
}

} // namespace

void PotionSystem::Start() {
    SingletonComponent::Start();
    // Comes before the unlock pass, which works on this entity.
    if (auto* save = TovaneServices::SaveService()) save->CreateTypeData<PotionSystemEntity>(PotionSystemEntity::Key);
    AddUnlockedPotionsToListIfIsNotAdded().Forget(*this);
    if (FeatureSystem* features = FeatureSystem::Instance()) {
        // Which feature was unlocked does not matter: the whole pass runs again and adds what is
        // due by then.
        featureSubscription = features->OnFeatureUnlocked.Subscribe(
            [this](const FeatureConfig*) { AddUnlockedPotionsToListIfIsNotAdded().Forget(*this); });
    } else {
        Engine::Log::Error("PotionSystem started before FeatureSystem: feature unlocks will not unlock potions");
    }
}

PotionSystemEntity& PotionSystem::GetEntity() {
    if (auto* save = TovaneServices::SaveService())
        if (auto entity = save->GetTypeData<PotionSystemEntity>()) return *entity;
    return standIn;
}

void PotionSystem::Save() {
    if (auto* save = TovaneServices::SaveService())
        if (auto entity = save->GetTypeData<PotionSystemEntity>()) save->SetTypeData(entity);
}

Engine::Task<void> PotionSystem::AddUnlockedPotionsToListIfIsNotAdded() {
    // The level and the entity are read after the wait, so the pass uses the state of that later
    // frame, not that of the call. There is no second wait, so the pass then runs through without
    // yielding to another one.
    co_await Engine::DelayFrame(UnlockPassDelayFrames);
    const PlayerLevelSystem* levels = PlayerLevelSystem::Instance();
    if (levels == nullptr || RecipeData == nullptr) co_return;
    const int level = levels->GetCurrentPlayerLevel();
    PotionSystemEntity& entity = GetEntity();
    bool added = false;
    for (const auto& unlock : RecipeData->PotionUnlockLevels) {
        // The unlock level itself counts: at player level 3 a potion with UnlockLevel 3 is added
        // and one with 4 waits.
        if (unlock.Potion == nullptr || unlock.UnlockLevel > level) continue;
        auto& unlocked = entity.unlockedPotions;
        if (std::find(unlocked.begin(), unlocked.end(), unlock.Potion->PotionId) != unlocked.end()) continue;
        unlocked.push_back(unlock.Potion->PotionId);
        added = true;
    }
    // One save covers the whole pass, and a pass that adds nothing writes nothing.
    if (added) Save();
}

const IngredientData* PotionSystem::GetIngredientDataById(std::string_view ingredientId) const {
    return RecipeData == nullptr ? nullptr : RecipeData->FindIngredient(ingredientId);
}

const PotionData* PotionSystem::GetPotionDataById(std::string_view potionId) const {
    return RecipeData == nullptr ? nullptr : RecipeData->FindPotion(potionId);
}

std::vector<const IngredientData*> PotionSystem::GetUnlockedIngredients() {
    std::vector<const IngredientData*> result;
    if (RecipeData == nullptr) return result;
    const auto& unlocked = GetEntity().unlockedPotions;
    // Walks the book rather than the unlocked ids to get book order; an unlocked id that the book
    // lacks adds nothing.
    for (const auto& potion : RecipeData->Potions)
        if (std::find(unlocked.begin(), unlocked.end(), potion->PotionId) != unlocked.end()) AddOnce(result, *potion);
    return result;
}

std::vector<const IngredientData*> PotionSystem::GetUsableIngredients(
    const std::vector<RecipeIngredient>& currentIngredients) const {
    std::vector<const IngredientData*> result;
    if (RecipeData == nullptr) return result;
    for (const auto& potion : RecipeData->Potions)
        if (potion->IsIngredientsForThisRecipe(currentIngredients)) AddOnce(result, *potion);
    return result;
}

const PotionData* PotionSystem::GetPotionByIngredients(const std::vector<RecipeIngredient>& recipeIngredients) {
    // Goes in unlock order, so the potion unlocked earlier wins if two recipes match. Ids the book
    // does not know are passed over.
    for (const std::string& id : GetEntity().unlockedPotions) {
        const PotionData* potion = GetPotionDataById(id);
        // The first test also accepts a selection that is still incomplete; the empty remainder is
        // what makes it a full match.
        if (potion != nullptr && potion->IsIngredientsForThisRecipe(recipeIngredients) &&
            potion->GetRemainingIngredientsForThisRecipe(recipeIngredients).empty())
            return potion;
    }
    return nullptr;
}

bool PotionSystem::IsThereBrewingPotion() { return !GetEntity().brewingPotions.IsEmpty(); }

bool PotionSystem::CanCollectBrewingPotion() {
    const auto& brewing = GetEntity().brewingPotions;
    // Both times are UTC, so a change of time zone does not move the ready time. The exact ready
    // moment already counts as ready.
    return !brewing.IsEmpty() && Engine::DateTime::UtcNow() >= brewing.begin()->second;
}

int PotionSystem::GetRemainingSecondsForBrewingPotion() {
    const auto& brewing = GetEntity().brewingPotions;
    if (brewing.IsEmpty()) return 0;
    const double seconds = (brewing.begin()->second - Engine::DateTime::UtcNow()).TotalSeconds();
    // Fractions are cut off: 0.9 seconds left gives 0 while CanCollectBrewingPotion is still
    // false, so 0 does not prove readiness. An overdue brew, say -3.2, becomes -3 and is raised to
    // 0.
    return std::max(0, static_cast<int>(std::trunc(seconds)));
}

void PotionSystem::GainIngredient(const std::string& ingredientId, int amount) {
    GetEntity().ingredients[ingredientId] += amount;
    Save();
}

void PotionSystem::GainPotion(const std::string& potionId, int amount) {
    GetEntity().potions[potionId] += amount;
    Save();
}

void PotionSystem::UsePotion(const std::string& potionId) {
    auto& potions = GetEntity().potions;
    if (int* count = potions.Find(potionId)) {
        // A count of 1 becomes 0 and stays; a count of 0 becomes -1 and is erased at once, so this
        // method leaves no negative count behind.
        --*count;
        if (*count < 0) potions.Erase(potionId);
    }
    Save();
}

void PotionSystem::UnlockPotion(const std::string& potionId) {
    auto& unlocked = GetEntity().unlockedPotions;
    if (std::find(unlocked.begin(), unlocked.end(), potionId) == unlocked.end()) unlocked.push_back(potionId);
    Save();
}

void PotionSystem::BrewPotion(const PotionData& potionData) {
    PotionSystemEntity& entity = GetEntity();
    if (!entity.brewingPotions.IsEmpty()) return;
    // Every line is checked before anything is taken, so a short recipe never costs ingredients.
    for (const RecipeIngredient& line : potionData.Ingredients) {
        const std::string id = line.Ingredient == nullptr ? std::string() : line.Ingredient->IngredientId;
        const int* owned = entity.ingredients.Find(id);
        // Holding exactly the needed amount is enough.
        if (line.Ingredient == nullptr || owned == nullptr || *owned < line.Amount) {
            Engine::Log::Warning(Engine::Format("PotionSystem: cannot brew {0}: {1} of '{2}' needed, {3} held",
                                                potionData.PotionId, line.Amount, id, owned == nullptr ? 0 : *owned));
            return;
        }
    }
    entity.brewingPotions.Set(potionData.PotionId,
                              Engine::DateTime::UtcNow().AddMinutes(static_cast<double>(potionData.BrewMinutes)));
    // The check above has returned on any line without an ingredient, so the pointer can be used
    // here without a test.
    for (const RecipeIngredient& line : potionData.Ingredients) {
        const std::string& id = line.Ingredient->IngredientId;
        int& owned = entity.ingredients[id];
        owned -= line.Amount;
        // Holding 5 and needing 3 leaves 2; holding 3 removes the entry. The id belongs to the
        // recipe data, so it outlives the erased entry.
        if (owned <= 0) entity.ingredients.Erase(id);
    }
    // Handlers already see the new brew and the reduced ingredients, but the save has not been
    // written yet.
    OnBrewPotionStateChanged.Raise();
    ScheduleReadyNotification();
    Save();
}

void PotionSystem::ScheduleReadyNotification() {
    const auto& brewing = GetEntity().brewingPotions;
    if (brewing.IsEmpty()) return;
    const PotionData* potion = GetPotionDataById(brewing.begin()->first);
    // A brew whose id is not in the book still gets its reminder, with the id as its name.
    const std::string name = potion == nullptr ? brewing.begin()->first : potion->PotionName;
    // The stored ready time is UTC while the reminder takes local time, hence the conversion.
    ReadyNotifications::Schedule(PotionNotificationId, name + " Ready!",
                                 name + " is ready! Grab it while it\u2019s still hot!",
                                 brewing.begin()->second.ToLocalTime());
}

void PotionSystem::CollectBrewingPotion() {
    PotionSystemEntity& entity = GetEntity();
    if (entity.brewingPotions.IsEmpty()) return;
    // Copied, because clearing the map destroys the key it is read from.
    const std::string id = entity.brewingPotions.begin()->first;
    // Cleared before the events, so handlers find no brew running and a nested collect returns
    // without paying twice.
    entity.brewingPotions.Clear();
    OnBrewPotionStateChanged.Raise();
    // Handlers receive null when the book does not know the id.
    OnBrewPotionCollected.Raise(GetPotionDataById(id));
    // Handlers may have written the live entity; read it again.
    GetEntity().isFirstPotionCollected = true;
    // Its save also writes the cleared brew and the flag set above, so no separate save is needed.
    GainPotion(id, 1);
    // Matters when the brew is collected before its ready time, as its reminder is then still
    // waiting.
    ReadyNotifications::Cancel(PotionNotificationId);
}

} // namespace Quellor::Game
