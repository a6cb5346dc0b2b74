#pragma once
// A row of item icons: icons are added or removed until there is one per item, and a tap on one
// opens that item's tooltip. Each icon keeps its own copy of its item, so a tap still reads a
// whole item after the character that wore it is gone.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/content/ItemData.h"

namespace Quellor::Game {

class ItemSlotsController : public Engine::Component {
public:
    Engine::Handle<Engine::RectTransform> itemsParent;
    // An icon: an Image (the item's icon) with a Button on its root.
    Engine::PrefabRef itemSlotTemplate;

    std::size_t ShownItemCount() const { return items.size(); }
    const ItemData* ShownItem(std::size_t index) const { return index < items.size() ? items[index].get() : nullptr; }

    // The row shows only while the list holds an item; null changes nothing.
    void Setup(const std::vector<const ItemData*>* itemDatas);

private:
    void ShowTooltip(std::size_t index);

    std::vector<std::unique_ptr<ItemData>> items;
    std::vector<Engine::Handle<Engine::Image>> icons;
};

} // namespace Quellor::Game
