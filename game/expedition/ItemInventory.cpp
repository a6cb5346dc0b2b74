/*
 * Keeps the waiting items as handles to their slot widgets, with no separate item list: ids,
 * membership and hints are read back from the slots. AddItem makes the slots, and AddItemsById
 * sends a saved run's ids through it. RemoveItem is the way out, dropping the entry and destroying
 * the widget.
 */
#include "game/expedition/ItemInventory.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/battle/GameCharacterManager.h"
#include "game/battle/IItemCatalogue.h"
#include "game/content/ItemData.h"
#include "game/expedition/ItemSlotUI.h"

namespace Quellor::Game {

void ItemInventory::Awake() {
    SingletonComponent::Awake();
    Engine::ProviderSlot<IItemInventory>::Provide(*this, *this);
}

void ItemInventory::OnDestroy() {
    SingletonComponent::OnDestroy();
    Engine::ProviderSlot<IItemInventory>::Withdraw(*this);
}

// Dead handles are filtered from the returned copy only. The member vector keeps them, so its size
// is not a count of waiting items.
std::vector<ItemSlotUI*> ItemInventory::ItemSlots() const {
    std::vector<ItemSlotUI*> live;
    for (const auto& slot : itemSlots)
        if (ItemSlotUI* s = slot.Get()) live.push_back(s);
    return live;
}

std::vector<std::string> ItemInventory::ItemIds() const {
    std::vector<std::string> ids;
    for (const ItemSlotUI* slot : ItemSlots())
        if (slot->GetItemData() != nullptr) ids.push_back(slot->GetItemData()->id);
    return ids;
}

bool ItemInventory::Holds(const ItemSlotUI& slot) const {
    return std::any_of(itemSlots.begin(), itemSlots.end(), [&slot](const auto& s) { return s.Get() == &slot; });
}

void ItemInventory::AddItem(const ItemData* item) {
    if (item == nullptr) return;
    Engine::Transform* parent = itemParent.Get();
    ItemSlotUI* slot =
        itemSlotTemplate && parent != nullptr ? itemSlotTemplate->Instantiate(parent).GetComponent<ItemSlotUI>() : nullptr;
    if (slot == nullptr) {
        Engine::Log::Error("ItemInventory: no item slot template; item " + item->id + " is not shown");
        return;
    }
    slot->canDrag = true;
    slot->Setup(item);
    itemSlots.emplace_back(slot);
}

void ItemInventory::AddItemsById(const std::vector<std::string>& itemIds) {
    const IItemCatalogue* catalogue = IItemCatalogue::Current();
    for (const std::string& id : itemIds) {
        const ItemData* item = catalogue != nullptr ? catalogue->GetItemDataById(id) : nullptr;
        if (item == nullptr) {
            Engine::Log::Warning("ItemInventory: unknown item '" + id + "' in the saved run is skipped");
            continue;
        }
        AddItem(item);
    }
}

void ItemInventory::RemoveItem(ItemSlotUI* slot) {
    if (slot == nullptr) return;
    // The entry is erased before the destroy request, so Holds and ItemSlots stop reporting the
    // slot no matter when the destroy takes effect.
    auto it = std::find_if(itemSlots.begin(), itemSlots.end(), [slot](const auto& s) { return s.Get() == slot; });
    if (it == itemSlots.end()) return;
    itemSlots.erase(it);
    Engine::Destroy(&slot->gameObject());
}

// The newest item with a match decides alone. With A and then B waiting, B's best role is tried
// first, then the first of its other roles, and A is looked at only if no hero fits B; matches of
// several items are never merged. Without a character manager the result is empty.
std::vector<CharacterBase*> ItemInventory::GetCharactersWithItemRoles() const {
    const GameCharacterManager* roster = GameCharacterManager::Instance();
    if (roster == nullptr) return {};
    const std::vector<ItemSlotUI*> slots = ItemSlots();
    for (auto it = slots.rbegin(); it != slots.rend(); ++it) {
        const ItemData* item = (*it)->GetItemData();
        if (item == nullptr) continue;
        std::vector<CharacterBase*> suited = roster->GetCharactersWithRole(item->bestRole);
        if (!suited.empty()) return suited;
        // An item that names no further role is placed by its best role alone.
        if (item->otherRoles.empty()) continue;
        suited = roster->GetCharactersWithRole(item->otherRoles.front());
        if (!suited.empty()) return suited;
    }
    return roster->LiveCharacters();
}

} // namespace Quellor::Game
