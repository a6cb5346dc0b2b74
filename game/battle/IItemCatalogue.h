#pragma once
// The items a board character may be handed by id (a saved or scripted team, a merge). The
// player's item pool provides it through ProviderSlot<IItemCatalogue>.
#include <string_view>
#include "game/battle/ProviderSlot.h"

namespace Quellor::Game {

class ItemData;

class IItemCatalogue {
public:
    virtual ~IItemCatalogue() = default;
    // The first catalogue item with the id, or null.
    virtual const ItemData* GetItemDataById(std::string_view id) const = 0;

    // The running pool, or null.
    static IItemCatalogue* Current() { return ProviderSlot<IItemCatalogue>::Get(); }
};

} // namespace Quellor::Game
