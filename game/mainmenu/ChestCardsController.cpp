/*
 * Fills a row from the chest manager's data with pooled objects and returns them to the pool
 * before each rebuild and on destruction. DisplayChestCards clears the row, spawns the cards and
 * then calls DisplayChestSlots, which works out the free places from the cards already stored, so
 * that order matters. Both lists hold handles, and the code reads them through getters that drop
 * entries whose object is gone.
 */
#include "game/mainmenu/ChestCardsController.h"

#include "BaseScripts/Runtime/PoolService/IPoolService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Awaitables.h"
#include "game/mainmenu/ChestCard.h"
#include "game/mainmenu/ChestSlot.h"
#include "game/progression/ChestManager.h"

namespace Quellor::Game {

using Tovane::BaseServices::TovaneServices;

void ChestCardsController::Start() { StartAsync().Forget(*this); }

Engine::Task<void> ChestCardsController::StartAsync() {
    co_await Engine::Delay(StartDelayMilliseconds, Engine::DelayType::GameTime);
    cm = ChestManager::Instance();
    DisplayChestCards();
}

void ChestCardsController::FixedUpdate() { UpdateTime(); }

void ChestCardsController::OnDestroy() { Clear(); }

Engine::GameObject* ChestCardsController::Spawn(const Engine::PrefabRef& prefab) {
    auto* pool = TovaneServices::PoolService();
    Engine::GameObject* copy = pool != nullptr ? pool->Spawn(prefab) : nullptr;
    if (copy != nullptr) copy->transform().SetParent(chestCardsParent.Get(), false);
    return copy;
}

void ChestCardsController::DisplayChestCards() {
    Clear();
    // A rebuild can be asked for before StartAsync has set the handle, for example by a closing
    // reward window, so the manager is looked up again here.
    if (cm.Get() == nullptr) cm = ChestManager::Instance();
    ChestManager* chests = cm.Get();
    if (chests == nullptr) return;
    for (const ChestData& chest : chests->GetChestDatas()) {
        Engine::GameObject* copy = Spawn(chestCardTemplate);
        ChestCard* card = copy != nullptr ? copy->GetComponent<ChestCard>() : nullptr;
        if (card == nullptr) continue;
        card->Init(&chest);
        displayingCards.emplace_back(card);
    }
    DisplayChestSlots();
}

void ChestCardsController::DisplayChestSlots() {
    ChestManager* chests = ChestManager::Instance();
    if (chests == nullptr) return;
    // With maxChestCount 4 and 3 cards the bound is 1, so one slot is spawned. A full row gives 0
    // and an overfull one a negative bound, and both skip the loop. The cast keeps the unsigned
    // size out of the subtraction.
    for (int i = 0; i < chests->maxChestCount - static_cast<int>(displayingCards.size()); ++i) {
        Engine::GameObject* copy = Spawn(chestSlotTemplate);
        ChestSlot* slot = copy != nullptr ? copy->GetComponent<ChestSlot>() : nullptr;
        if (slot == nullptr) continue;
        slot->Init();
        displayingSlots.emplace_back(slot);
    }
}

std::vector<ChestCard*> ChestCardsController::DisplayingCards() const {
    std::vector<ChestCard*> cards;
    for (const auto& card : displayingCards)
        if (ChestCard* c = card.Get()) cards.push_back(c);
    return cards;
}

std::vector<ChestSlot*> ChestCardsController::DisplayingSlots() const {
    std::vector<ChestSlot*> slots;
    for (const auto& slot : displayingSlots)
        if (ChestSlot* s = slot.Get()) slots.push_back(s);
    return slots;
}

void ChestCardsController::UpdateTime() {
    for (ChestCard* card : DisplayingCards()) card->UpdateCard();
}

void ChestCardsController::Clear() {
    // Despawning comes before the lists are emptied, because the getters read those lists. Without
    // a pool service the lists are still emptied.
    if (auto* pool = TovaneServices::PoolService()) {
        for (ChestCard* card : DisplayingCards()) pool->Despawn(&card->gameObject(), 0);
        for (ChestSlot* slot : DisplayingSlots()) pool->Despawn(&slot->gameObject(), 0);
    }
    displayingCards.clear();
    displayingSlots.clear();
}

void ChestCardsController::SetupForChestAnimations() {
    ChestManager* chests = ChestManager::Instance();
    for (ChestCard* card : DisplayingCards()) {
        card->SetupForChestAnimations();
        // A card without chest data is still prepared, but it has no id to register with the
        // manager.
        if (chests != nullptr && card->ChestData()) chests->AddWaitingForAnimation(card->ChestData()->id);
    }
}

} // namespace Quellor::Game
