/*
 * Builds the item catalogue in dependency order: the items first, then the starting pool and
 * unlock levels, whose ids are resolved to pointers into it. FindById serves both the duplicate
 * check and that resolving.
 */
#include "game/content/ItemDatas.h"

#include <string>

#include "engine/json/AssetReader.h"

namespace Quellor::Game {

const ItemData* ItemDatas::FindById(std::string_view id) const {
    for (const auto& item : Items)
        if (item->id == id) return item.get();
    return nullptr;
}

void ItemDatas::Load(Engine::AssetReader& reader, ItemDatas& out) {
    // This destroys the old items, so the two lists of raw pointers must be emptied with it.
    out.Items.clear();
    out.StartingItems.clear();
    out.UnlockLevels.clear();
    reader.Objects("Items", Engine::ListRule::NonEmpty, [&](Engine::AssetReader& entry, std::size_t index) {
        // Each item has its own heap allocation, so its address stays valid while Items grows.
        auto item = std::make_unique<ItemData>();
        ItemData::Load(entry, *item);
        // Tested before the item is added, as it would otherwise find itself.
        if (out.FindById(item->id) != nullptr)
            reader.FailAt("Items", index, "item id '" + item->id + "' is used twice");
        out.Items.push_back(std::move(item));
    });
    std::vector<std::string> starting;
    reader.Required("StartingItems", starting, Engine::ListRule::NonEmpty);
    for (std::size_t i = 0; i < starting.size(); ++i) {
        const ItemData* item = out.FindById(starting[i]);
        if (item == nullptr) reader.FailAt("StartingItems", i, "unknown item id '" + starting[i] + "'");
        out.StartingItems.push_back(item);
    }
    reader.OptionalObjects("UnlockLevels", Engine::ListRule::AllowEmpty, [&](Engine::AssetReader& entry, std::size_t) {
        std::string itemId;
        ItemUnlockLevel unlock;
        entry.Required("Item", itemId);
        unlock.Item = out.FindById(itemId);
        if (unlock.Item == nullptr) entry.Fail("Item", "unknown item id '" + itemId + "'");
        entry.Required("UnlockLevel", unlock.UnlockLevel);
        out.UnlockLevels.push_back(unlock);
    });
}

} // namespace Quellor::Game
