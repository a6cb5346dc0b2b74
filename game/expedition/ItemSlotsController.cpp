/*
 * Fits a row of tappable icons to an item list, reusing the icons already there and making or
 * destroying only the difference. Setup leaves the icons and the item copies parallel, and a tap
 * reads both by position.
 */
#include "game/expedition/ItemSlotsController.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/content/ItemData.h"
#include "game/expedition/TooltipController.h"

namespace Quellor::Game {

void ItemSlotsController::Setup(const std::vector<const ItemData*>* itemDatas) {
    if (itemDatas == nullptr) return;
    Engine::RectTransform* parent = itemsParent.Get();
    if (parent == nullptr) return;
    parent->gameObject().SetActive(!itemDatas->empty());
    // Dead handles go first, because the last loop uses each icon without a check.
    std::erase_if(icons, [](const Engine::Handle<Engine::Image>& icon) { return !icon; });
    while (icons.size() < itemDatas->size() && itemSlotTemplate) {
        Engine::GameObject& slot = itemSlotTemplate->Instantiate(parent);
        auto* icon = slot.GetComponent<Engine::Image>();
        // A template without an image ends the filling and leaves the row shorter than the list.
        // The last loop runs over the icons, so its index still stays inside the list.
        if (icon == nullptr) break;
        const std::size_t index = icons.size();
        if (auto* button = slot.GetComponent<Engine::Button>())
            button->onClick.AddListener(*this, [this, index] { ShowTooltip(index); });
        icons.emplace_back(icon);
    }
    // Surplus icons go from the back, so the indices captured by the remaining buttons are not
    // shifted: going from three icons to one keeps icon 0.
    while (icons.size() > itemDatas->size()) {
        if (Engine::Image* last = icons.back().Get()) {
            last->gameObject().SetActive(false);
            Engine::Destroy(&last->gameObject());
        }
        icons.pop_back();
    }
    items.clear();
    for (std::size_t i = 0; i < icons.size(); ++i) {
        const ItemData* item = (*itemDatas)[i];
        // A null item still takes a place, keeping later copies lined up with their icons.
        items.push_back(item != nullptr ? std::make_unique<ItemData>(*item) : nullptr);
        icons[i]->SetSprite(item != nullptr ? item->icon : "");
    }
}

void ItemSlotsController::ShowTooltip(std::size_t index) {
    if (index >= items.size() || !items[index] || index >= icons.size() || !icons[index]) return;
    if (TooltipController* tooltips = TooltipController::Instance())
        tooltips->ShowItemTooltip(items[index].get(), icons[index]->transform());
}

} // namespace Quellor::Game
