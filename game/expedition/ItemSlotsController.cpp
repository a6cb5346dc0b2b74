#include "game/expedition/ItemSlotsController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/expedition/ItemSlotUI.h"

namespace Quellor::Game {

void ItemSlotsController::Setup(const std::vector<const ItemData*>* items) {
    if (items == nullptr) return;
    Engine::RectTransform* parent = itemsParent.Get();
    if (parent == nullptr) return;
    parent->gameObject().SetActive(!items->empty());
    const Engine::PrefabRef prefab = itemSlotUI ? itemSlotUI : Engine::Prefabs::Find(ItemSlotUI::SmallTemplate);
    while (itemSlotUIs.size() < items->size()) {
        ItemSlotUI* slot = prefab ? prefab->Instantiate(&parent->transform()).GetComponent<ItemSlotUI>() : nullptr;
        if (slot == nullptr) {
            Engine::Log::Error("ItemSlotsController: no item slot template");
            return;
        }
        slot->canDrag = canDrag;
        itemSlotUIs.emplace_back(slot);
    }
    while (itemSlotUIs.size() > items->size()) {
        if (ItemSlotUI* last = itemSlotUIs.back().Get()) Engine::Destroy(&last->gameObject());
        itemSlotUIs.pop_back();
    }
    for (std::size_t i = 0; i < items->size(); ++i)
        if (ItemSlotUI* slot = itemSlotUIs[i].Get()) slot->Setup((*items)[i]);
}

} // namespace Quellor::Game
