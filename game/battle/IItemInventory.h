#pragma once
// The run's bar of unequipped items, as far as the roster hands items back to it (a removed hero's
// items, a merge's overflow). The run's item inventory provides it through
// Engine::ProviderSlot<IItemInventory>.
#include "engine/core/ProviderSlot.h"

namespace Quellor::Game {

class ItemData;

class IItemInventory {
public:
    virtual ~IItemInventory() = default;
    // Adds a slot for the catalogue item; null is ignored.
    virtual void AddItem(const ItemData* item) = 0;

    // The scene's inventory, or null.
    static IItemInventory* Current() { return Engine::ProviderSlot<IItemInventory>::Get(); }
};

} // namespace Quellor::Game
