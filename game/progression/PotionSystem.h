#pragma once
// The player's ingredients and potions, saved under "potion_system": potions unlock with the
// player level, one potion brews at a time on a real-time timer (its ready time kept in UTC, so
// it runs while the game is closed) and is collected when ready; fights spend potions. Every
// change is saved at once. The instance is set when the component starts.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SingletonComponent.h"
#include "engine/events/Event.h"
#include "engine/events/Subscription.h"
#include "engine/tasks/Task.h"
#include "game/content/RecipeData.h"
#include "game/progression/PotionSystemEntity.h"

namespace Quellor::Game {

class PotionSystem : public Engine::SingletonComponent<PotionSystem, Engine::SingletonSetIn::Start> {
public:
    using BrewPotionStateChangedEvent = Engine::Event<>;
    using BrewPotionCollectedEvent = Engine::Event<const PotionData*>;

    static constexpr int PotionNotificationId = 10001;

    // Set by the scene builder.
    const Quellor::Game::RecipeData* RecipeData = nullptr;
    // A brew started or was collected.
    BrewPotionStateChangedEvent OnBrewPotionStateChanged;
    // A brewed potion was collected; raised before the potion is counted.
    BrewPotionCollectedEvent OnBrewPotionCollected;

    // The live entity of the save service (a stand-in that is never written without one).
    PotionSystemEntity& GetEntity();

    const IngredientData* GetIngredientDataById(std::string_view ingredientId) const;
    const PotionData* GetPotionDataById(std::string_view potionId) const;
    // The ingredients of the unlocked potions' recipes, in book and recipe order, each once.
    std::vector<const IngredientData*> GetUnlockedIngredients();
    // The same over every potion the selection still fits, unlocked or not.
    std::vector<const IngredientData*> GetUsableIngredients(const std::vector<RecipeIngredient>& currentIngredients) const;
    // The first unlocked potion whose recipe the selection equals exactly; null for none.
    const PotionData* GetPotionByIngredients(const std::vector<RecipeIngredient>& recipeIngredients);
    bool IsThereBrewingPotion();
    bool CanCollectBrewingPotion();
    // Whole seconds left (never below 0); 0 without a brew.
    int GetRemainingSecondsForBrewingPotion();

    void GainIngredient(const std::string& ingredientId, int amount);
    void GainPotion(const std::string& potionId, int amount);
    // One fewer; an entry used down to 0 stays, one already at 0 is removed.
    void UsePotion(const std::string& potionId);
    void UnlockPotion(const std::string& potionId);
    // Starts a brew and takes its ingredients. Nothing happens (and nothing is taken) while
    // another brew runs, or when the player holds too few of any recipe line.
    void BrewPotion(const PotionData& potionData);
    // Ends the brew and adds its potion; nothing without a brew. Does not test readiness.
    void CollectBrewingPotion();

    // The unlock pass: five frames on, every potion due at the player level is unlocked.
    Engine::Task<void> AddUnlockedPotionsToListIfIsNotAdded();

    void Start() override;

private:
    void ScheduleReadyNotification();
    void Save();

    PotionSystemEntity standIn;
    Engine::Subscription featureSubscription;
};

} // namespace Quellor::Game
