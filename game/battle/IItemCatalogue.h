#pragma once
// The items a board character may be handed by id (a saved or scripted team, a merge). The
// player's item pool provides it through Engine::ProviderSlot<IItemCatalogue>.
#include <optional>
#include <string_view>
#include <vector>
#include "engine/core/ProviderSlot.h"

namespace Quellor::Game {

class ItemData;

class IItemCatalogue {
public:
    virtual ~IItemCatalogue() = default;
    // The first catalogue item with the id, or null.
    virtual const ItemData* GetItemDataById(std::string_view id) const = 0;
    // `count` unlocked items for a shop step, or nullopt when fewer are unlocked; a catalogue
    // without a pool of unlocked items offers none.
    virtual std::optional<std::vector<const ItemData*>> GetRandomItem(int count) {
        static_cast<void>(count);
        return std::nullopt;
    }

    // The running pool, or null.
    static IItemCatalogue* Current() { return Engine::ProviderSlot<IItemCatalogue>::Get(); }
};

} // namespace Quellor::Game
