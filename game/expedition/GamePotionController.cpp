/*
 * Builds the potion slots from the stored counts when the scene starts, then shows or hides their
 * bar as combat starts and ends. The slots handle their own dragging and call CreatePotionArea
 * when a dropped potion lands. Because BuildSlots runs once, a potion kind gained later has no
 * slot until Start runs on a new controller.
 */
#include "game/expedition/GamePotionController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/battle/CombatManager.h"
#include "game/content/PotionData.h"
#include "game/expedition/BasePotionEffect.h"
#include "game/expedition/GamePotionUISlot.h"
#include "game/progression/PotionSystem.h"

namespace Quellor::Game {

void GamePotionController::Start() {
    if (CombatManager* combat = CombatManager::Instance()) {
        subscriptions.Add(combat->onCombatStart.Subscribe([this] { SetBarShown(true); }));
        subscriptions.Add(combat->onCombatEnd.Subscribe([this](bool) { SetBarShown(false); }));
    }
    BuildSlots();
    // The bar stays hidden until the first onCombatStart, whatever state the scene left it in.
    SetBarShown(false);
}

void GamePotionController::SetBarShown(bool shown) {
    if (potionsUI) potionsUI->gameObject().SetActive(shown);
}

void GamePotionController::BuildSlots() {
    PotionSystem* potions = PotionSystem::Instance();
    if (potions == nullptr || !potionSlotTemplate) return;
    for (const auto& [potionId, count] : potions->GetEntity().potions) {
        // A kind that is used up can stay in the store with a count of 0.
        if (count <= 0) continue;
        const PotionData* potion = potions->GetPotionDataById(potionId);
        if (potion == nullptr) {
            Engine::Log::Warning("GamePotionController: the stored potion '" + potionId +
                                 "' is not in the recipe book; it gets no slot");
            continue;
        }
        Engine::GameObject& slotObject = potionSlotTemplate->Instantiate(potionsParent.Get());
        auto* slot = slotObject.GetComponent<GamePotionUISlot>();
        if (slot == nullptr) {
            Engine::Log::Error("GamePotionController: the slot template has no GamePotionUISlot");
            Engine::Destroy(&slotObject);
            // Stops instead of going on, since each further copy of the same template would fail
            // in the same way.
            return;
        }
        // A count of -1 tells the slot to look up the owned number itself.
        slot->Init(potion, -1);
        slots.emplace_back(slot);
    }
}

// Also returns null when the template has no BasePotionEffect; the copy is then destroyed so that
// no dead area stays in the scene.
BasePotionEffect* GamePotionController::CreatePotionArea(const PotionData& potionData, Engine::Vector3 position) {
    const Engine::PrefabRef prefab = Engine::Prefabs::Find(potionData.PotionEffect);
    if (!prefab) {
        Engine::Log::Warning("GamePotionController: unknown area template '" + potionData.PotionEffect + "' of potion " +
                             potionData.PotionId);
        return nullptr;
    }
    Engine::GameObject& area = prefab->Instantiate(position, Engine::Quaternion::Identity(), &transform());
    auto* effect = area.GetComponent<BasePotionEffect>();
    if (effect == nullptr) {
        Engine::Log::Warning("GamePotionController: area template '" + potionData.PotionEffect + "' has no potion effect");
        Engine::Destroy(&area);
        return nullptr;
    }
    // The effect gets its potion before the caller sees it, so a returned area is already set up.
    effect->Init(potionData);
    return effect;
}

} // namespace Quellor::Game
