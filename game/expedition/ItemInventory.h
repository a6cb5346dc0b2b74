#pragma once
// The run's bar of unequipped items: bought items, a removed hero's items and what a merge could
// not fit wait here, saved with the run, until the player drags one onto a hero.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/SingletonComponent.h"
#include "engine/events/Event.h"
#include "game/battle/IItemInventory.h"

namespace Engine {
class Transform;
}

namespace Quellor::Game {

class CharacterBase;
class ItemData;
class ItemSlotUI;

class ItemInventory : public Engine::SingletonComponent<ItemInventory>, public IItemInventory {
public:
    using OnItemStateChangedEvent = Engine::Event<ItemSlotUI&>;

    // Set by the scene builder: the bar and the big slot template.
    Engine::Handle<Engine::Transform> itemParent;
    Engine::PrefabRef itemSlotTemplate;
    // An inventory item was equipped by dragging its slot onto a hero.
    OnItemStateChangedEvent OnItemGivenToCharacter;

    // Oldest first; destroyed slots are dropped.
    std::vector<ItemSlotUI*> ItemSlots() const;
    // The ids of the waiting items, oldest first (what the run save keeps).
    std::vector<std::string> ItemIds() const;

    bool Holds(const ItemSlotUI& slot) const;

    void AddItem(const ItemData* item) override;
    // Unknown ids are logged and skipped.
    void AddItemsById(const std::vector<std::string>& itemIds);
    // Removes and destroys the slot; a slot of another row is left alone.
    void RemoveItem(ItemSlotUI* slot);
    // The player's heroes an inventory item suits, for a hint; all heroes when none does.
    std::vector<CharacterBase*> GetCharactersWithItemRoles() const;

    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<Engine::Handle<ItemSlotUI>> itemSlots;
};

} // namespace Quellor::Game
