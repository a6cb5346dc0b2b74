/*
 * Declares a screen that holds the ingredient selection and the handles of the slots drawn for it.
 * The scene builder fills in the public handles and templates, and the select and remove methods
 * then change the selection, raise the event and redraw. Other code reads the state through const
 * references.
 */
#pragma once
// The potion screen: the ingredients the player owns, the potions unlocked, the cauldron's
// selection (put in one ingredient at a time), the potion that selection makes, and the brew in
// progress with its countdown. The selection lives as long as the menu scene.
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/events/Event.h"
#include "engine/events/Subscription.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/RecipeIngredient.h"
#include "game/mainmenu/BaseScreen.h"

namespace Quellor::Game {

// Forward declarations are enough here, since the header only names these types in handles and
// pointers.
class IngredientSlotUI;
class PotionSlotUI;

class PotionScreenController : public BaseScreen {
public:
    using OnSelectedIngredientsChangedEvent = Engine::Event<>;

    // Set by the scene builder.
    Engine::Handle<Engine::Transform> potionGameGroup;
    Engine::Handle<Engine::RectTransform> ingredientSlotParent;
    Engine::PrefabRef ingredientSlotTemplate;
    Engine::Handle<Engine::RectTransform> selectedIngredientSlotParent;
    Engine::PrefabRef smallIngredientSlotTemplate;
    // Shared by two displays: the running brew and the potion the current selection would make.
    Engine::Handle<PotionSlotUI> currentPotionSlot;
    Engine::Handle<Engine::Text> brewTimeText;
    Engine::Handle<Engine::RectTransform> potionSlotParent;
    Engine::PrefabRef potionSlotTemplate;

    // Carries no data; listeners read SelectedIngredients() for the new state.
    OnSelectedIngredientsChangedEvent OnSelectedIngredientsChanged;

    static PotionScreenController* Instance() { return instance.Get(); }
    // Refers to the live list, so a later selection change shows through it and can invalidate
    // iterators into it.
    const std::vector<RecipeIngredient>& SelectedIngredients() const { return selectedIngredients; }
    const std::vector<Engine::Handle<IngredientSlotUI>>& CurrentIngredientSlots() const { return currentIngredientSlots; }
    const std::vector<Engine::Handle<PotionSlotUI>>& CurrentPotionSlots() const { return currentPotionSlots; }
    const std::vector<Engine::Handle<IngredientSlotUI>>& SelectedIngredientSlots() const { return selectedIngredientSlots; }

    Engine::Task<void> FadeOut() override;
    Engine::Task<void> FadeIn() override;

    void SetupUI();
    void UpdateIngredients();
    void UpdatePotions();
    void SelectIngredient(const std::string& ingredientId, int count);
    void RemoveSelectedIngredient(const std::string& ingredientId, int count);
    void ClearSelectedIngredient();
    void UpdateSelectedIngredientUI();
    void OnBackButtonClicked();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Both templates are defined in the .cpp, so they can only be instantiated there.
    template <class T>
    static void Rebuild(std::vector<Engine::Handle<T>>& slots);
    template <class T>
    static T* SpawnSlot(const Engine::PrefabRef& prefab, Engine::RectTransform* parent);
    void UpdateBrewTime();

    // Set in Awake; until then Instance() has no screen to return.
    static Engine::Handle<PotionScreenController> instance;
    // One line per ingredient, each pointing at its ingredient data.
    std::vector<RecipeIngredient> selectedIngredients;
    std::vector<Engine::Handle<IngredientSlotUI>> currentIngredientSlots;
    std::vector<Engine::Handle<PotionSlotUI>> currentPotionSlots;
    std::vector<Engine::Handle<IngredientSlotUI>> selectedIngredientSlots;
    // Held as a member because its handler captures this; OnDestroy resets it.
    Engine::Subscription brewSubscription;
};

} // namespace Quellor::Game
