/*
 * Runs the potion screen: it lists the owned ingredients and the unlocked potions, keeps the
 * ingredients picked so far, and shows the potion they make or the brew in progress with its
 * countdown. Fading in refreshes the two lists, while a change of the selection raises the event
 * and then respawns the small slots. A change of the brew state leads to SetupUI, which switches
 * the potion slot and the time label, and Update keeps that label current while it is visible.
 * Slots come from the pool service, and the handle lists record what has to go back before a
 * refill.
 */
#include "game/mainmenu/PotionScreenController.h"

#include <algorithm>
#include <cstdio>

#include "BaseScripts/Runtime/PoolService/IPoolService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/mainmenu/CauldronController.h"
#include "game/mainmenu/IngredientSlotUI.h"
#include "game/mainmenu/MenuUIController.h"
#include "game/mainmenu/PotionSlotUI.h"
#include "game/progression/PotionSystem.h"

namespace Quellor::Game {

using Tovane::BaseServices::TovaneServices;

Engine::Handle<PotionScreenController> PotionScreenController::instance;

void PotionScreenController::Awake() {
    instance = this;
    SetupUI();
}

// The first SetupUI has already run in Awake, so Start only adds the reaction to later brew
// changes. If there is no PotionSystem at this point, no subscription is made.
void PotionScreenController::Start() {
    if (PotionSystem* potions = PotionSystem::Instance())
        brewSubscription = potions->OnBrewPotionStateChanged.Subscribe([this] { SetupUI(); });
}

void PotionScreenController::OnDestroy() {
    // The handler captures this, so the subscription is given up before the screen is torn down.
    brewSubscription = {};
    BaseScreen::OnDestroy();
}

Engine::Task<void> PotionScreenController::FadeOut() {
    // Switched off ahead of the base fade, so the group does not stay on show while the fade runs.
    if (Engine::Transform* group = potionGameGroup.Get()) group->gameObject().SetActive(false);
    co_await BaseScreen::FadeOut();
}

Engine::Task<void> PotionScreenController::FadeIn() {
    // The alpha goes to zero before activation; otherwise the screen could show at its old opacity
    // before the fade starts.
    if (Engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = 0;
    gameObject().SetActive(true);
    if (Engine::Transform* world = potionGameGroup.Get()) world->gameObject().SetActive(true);
    // Both lists are refilled before the fade, so amounts that changed while the screen was away
    // are right as it appears.
    UpdateIngredients();
    UpdatePotions();
    co_await BaseScreen::FadeIn();
}

// Picks one of two states: with a brew running the potion slot and the time label are shown,
// otherwise both are hidden. The row of selected ingredients is only ever hidden here;
// UpdateSelectedIngredientUI is what shows it.
void PotionScreenController::SetupUI() {
    if (selectedIngredients.empty())
        if (Engine::RectTransform* parent = selectedIngredientSlotParent.Get()) parent->gameObject().SetActive(false);
    PotionSystem* potions = PotionSystem::Instance();
    PotionSlotUI* slot = currentPotionSlot.Get();
    Engine::Text* time = brewTimeText.Get();
    if (potions != nullptr && potions->IsThereBrewingPotion()) {
        const auto& brewing = potions->GetEntity().brewingPotions;
        // Only the first entry of brewingPotions is displayed, and begin() relies on the
        // IsThereBrewingPotion check above. The count is forced to 1 instead of the owned amount.
        if (const PotionData* potion = potions->GetPotionDataById(brewing.begin()->first); potion != nullptr && slot != nullptr) {
            slot->Init(potion, 1);
            slot->gameObject().SetActive(true);
        }
        if (time != nullptr) time->gameObject().SetActive(true);
        // Fills the label at once instead of leaving old text until the next Update. If the brew
        // can already be collected, this call hides the label again.
        UpdateBrewTime();
        return;
    }
    if (slot != nullptr) slot->gameObject().SetActive(false);
    if (time != nullptr) time->gameObject().SetActive(false);
}

// Only empties a list: live slots go back to the pool, or are destroyed when there is no pool
// service. The callers do the refilling.
template <class T>
void PotionScreenController::Rebuild(std::vector<Engine::Handle<T>>& slots) {
    auto* pool = TovaneServices::PoolService();
    for (const auto& handle : slots)
        if (T* slot = handle.Get()) {
            if (pool != nullptr)
                pool->Despawn(slot);
            else
                Engine::Destroy(&slot->gameObject());
        }
    // Handles to returned slots must not stay in the list, or the next call would hand the same
    // slots back a second time.
    slots.clear();
}

// Returns null when the pool, the parent, the prefab or the spawned slot is missing, and the
// callers then leave that entry out.
template <class T>
T* PotionScreenController::SpawnSlot(const Engine::PrefabRef& prefab, Engine::RectTransform* parent) {
    auto* pool = TovaneServices::PoolService();
    if (pool == nullptr || parent == nullptr || !prefab) return nullptr;
    T* slot = pool->Spawn<T>(prefab);
    if (slot == nullptr) return nullptr;
    slot->transform().SetParent(parent, false);
    // A reused slot may still sit at an older place among the children; moving it last makes the
    // display order follow the spawn order.
    slot->transform().SetAsLastSibling();
    return slot;
}

void PotionScreenController::UpdateIngredients() {
    Rebuild(currentIngredientSlots);
    PotionSystem* potions = PotionSystem::Instance();
    if (potions == nullptr) return;
    for (const auto& [id, count] : potions->GetEntity().ingredients) {
        const IngredientData* data = potions->GetIngredientDataById(id);
        if (data == nullptr) continue; // an id the recipe book no longer holds: nothing to show
        if (auto* slot = SpawnSlot<IngredientSlotUI>(ingredientSlotTemplate, ingredientSlotParent.Get())) {
            slot->Init(data, -1);
            currentIngredientSlots.emplace_back(slot);
        }
    }
    // Runs once after the loop, so the layout is computed for the complete set of slots and not
    // for each one.
    if (Engine::RectTransform* parent = ingredientSlotParent.Get()) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*parent);
}

void PotionScreenController::UpdatePotions() {
    Rebuild(currentPotionSlots);
    PotionSystem* potions = PotionSystem::Instance();
    if (potions == nullptr) return;
    for (const std::string& id : potions->GetEntity().unlockedPotions) {
        const PotionData* data = potions->GetPotionDataById(id);
        if (data == nullptr) continue;
        if (auto* slot = SpawnSlot<PotionSlotUI>(potionSlotTemplate, potionSlotParent.Get())) {
            // With -1 the slot looks up the owned amount itself, so an unlocked potion the player
            // has none of shows 0.
            slot->Init(data, -1);
            currentPotionSlots.emplace_back(slot);
        }
    }
    if (Engine::RectTransform* parent = potionSlotParent.Get()) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*parent);
}

// Keeps one line per ingredient: picking 1 of an ingredient already held at 2 raises that line to
// 3. An id without ingredient data changes nothing and raises no event.
void PotionScreenController::SelectIngredient(const std::string& ingredientId, int count) {
    auto line = std::find_if(selectedIngredients.begin(), selectedIngredients.end(), [&](const RecipeIngredient& l) {
        return l.Ingredient != nullptr && l.Ingredient->IngredientId == ingredientId;
    });
    if (line != selectedIngredients.end()) {
        line->Amount += count;
    } else {
        PotionSystem* potions = PotionSystem::Instance();
        const IngredientData* data = potions != nullptr ? potions->GetIngredientDataById(ingredientId) : nullptr;
        if (data == nullptr) return;
        selectedIngredients.push_back({data, count});
    }
    // Raised after the selection has changed but before its slots are respawned, so listeners
    // should read SelectedIngredients and not the slot list.
    OnSelectedIngredientsChanged.Raise();
    UpdateSelectedIngredientUI();
}

void PotionScreenController::RemoveSelectedIngredient(const std::string& ingredientId, int count) {
    auto line = std::find_if(selectedIngredients.begin(), selectedIngredients.end(), [&](const RecipeIngredient& l) {
        return l.Ingredient != nullptr && l.Ingredient->IngredientId == ingredientId;
    });
    if (line == selectedIngredients.end()) return;
    line->Amount -= count;
    // A line never stays at zero or below: taking 2 from an amount of 2 erases it. The iterator is
    // invalid after the erase and is not used again.
    if (line->Amount <= 0) selectedIngredients.erase(line);
    OnSelectedIngredientsChanged.Raise();
    UpdateSelectedIngredientUI();
}

void PotionScreenController::ClearSelectedIngredient() {
    selectedIngredients.clear();
    OnSelectedIngredientsChanged.Raise();
    UpdateSelectedIngredientUI();
}

// Redraws the selection from scratch. An empty selection hides the row and returns early, without
// touching currentPotionSlot.
void PotionScreenController::UpdateSelectedIngredientUI() {
    Rebuild(selectedIngredientSlots);
    Engine::RectTransform* parent = selectedIngredientSlotParent.Get();
    if (selectedIngredients.empty()) {
        if (parent != nullptr) parent->gameObject().SetActive(false);
        return;
    }
    if (parent != nullptr) parent->gameObject().SetActive(true);
    // This is the same slot SetupUI uses for the running brew. It is shown only when the selected
    // ingredients match a potion.
    if (PotionSlotUI* slot = currentPotionSlot.Get()) {
        PotionSystem* potions = PotionSystem::Instance();
        const PotionData* potion = potions != nullptr ? potions->GetPotionByIngredients(selectedIngredients) : nullptr;
        if (potion != nullptr) slot->Init(potion, 1);
        slot->gameObject().SetActive(potion != nullptr);
    }
    for (const RecipeIngredient& line : selectedIngredients)
        if (auto* slot = SpawnSlot<IngredientSlotUI>(smallIngredientSlotTemplate, parent)) {
            slot->Init(line.Ingredient, line.Amount);
            selectedIngredientSlots.emplace_back(slot);
        }
    if (parent != nullptr) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*parent);
}

void PotionScreenController::OnBackButtonClicked() {
    if (MenuUIController* menu = Engine::FindObjectOfType<MenuUIController>())
        menu->SwitchScreen(MenuUIController::ScreenType::Main).Forget(*menu);
}

void PotionScreenController::Update() {
    Engine::Text* time = brewTimeText.Get();
    // activeInHierarchy also covers inactive parents, so no time is spent on the countdown while
    // the screen is hidden.
    if (time == nullptr || !time->gameObject().activeInHierarchy()) return;
    UpdateBrewTime();
}

void PotionScreenController::UpdateBrewTime() {
    Engine::Text* time = brewTimeText.Get();
    PotionSystem* potions = PotionSystem::Instance();
    if (time == nullptr || potions == nullptr || !potions->IsThereBrewingPotion()) return;
    if (potions->CanCollectBrewingPotion()) {
        time->SetText("Ready!");
        // Hiding the label also ends the polling, because Update returns early for an inactive
        // label. The cauldron text is therefore not refreshed every frame.
        time->gameObject().SetActive(false);
        if (CauldronController* cauldron = Engine::FindObjectOfType<CauldronController>()) cauldron->UpdateCauldronText();
        return;
    }
    const int s = potions->GetRemainingSecondsForBrewingPotion();
    char text[32];
    // 125 seconds give "02:05". Minutes are not split into hours, so 3600 seconds give "60:00".
    std::snprintf(text, sizeof text, "%02d:%02d", s / 60, s % 60);
    time->SetText(text);
}

} // namespace Quellor::Game
