#pragma once
// A row of item slots showing a list of items (a hero's worn items, kept by reference): it grows
// or shrinks its slots to the list and hides its container when the list is empty.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

namespace Engine {
class RectTransform;
}

namespace Quellor::Game {

class ItemData;
class ItemSlotUI;

class ItemSlotsController : public Engine::Component {
public:
    // Set by the scene builder. Without a template of its own the row uses the small slot.
    Engine::Handle<Engine::RectTransform> itemsParent;
    Engine::PrefabRef itemSlotUI;
    bool canDrag = true;

    const std::vector<Engine::Handle<ItemSlotUI>>& ItemSlotUIs() const { return itemSlotUIs; }

    // Shows the items in list order; null keeps the row as it is.
    void Setup(const std::vector<const ItemData*>* items);

private:
    std::vector<Engine::Handle<ItemSlotUI>> itemSlotUIs;
};

} // namespace Quellor::Game
