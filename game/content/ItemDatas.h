#pragma once
// The item catalogue: every item, the pool a new player starts with, and the player levels at
// which further items join the pool. Items are owned here; the lists point into Items.
#include <memory>
#include <string_view>
#include <vector>

#include "game/content/ItemData.h"

namespace Engine {
class AssetReader;
}

namespace Quellor::Game {

class ItemDatas {
public:
    struct ItemUnlockLevel {
        const ItemData* Item = nullptr;
        int UnlockLevel = 0;
    };

    std::vector<std::unique_ptr<ItemData>> Items;
    std::vector<const ItemData*> StartingItems;
    std::vector<ItemUnlockLevel> UnlockLevels;

    // The first item with the id, in Items order, or null.
    const ItemData* FindById(std::string_view id) const;

    // Reads {"Items": [...], "StartingItems": [ids], "UnlockLevels": [{"Item": id, "UnlockLevel": n}]}.
    // Refuses an empty catalogue or starting pool, an item id used twice and an unknown id.
    static void Load(Engine::AssetReader& reader, ItemDatas& out);
};

} // namespace Quellor::Game
