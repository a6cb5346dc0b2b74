/*
 * Adds an item preview to the shop card: a hold opens the detail window and fills its tooltip, and
 * the release closes it. The card keeps no pointer to the window between the two calls; the
 * release finds it again by its id.
 */
#include "game/expedition/ItemShopItemUI.h"

#include "BaseScripts/Runtime/TovaneServices.h"
#include "BaseScripts/Runtime/WindowService/IWindowService.h"
#include "game/expedition/CharacterSheetUI.h"
#include "game/expedition/ItemDetailWindow.h"
#include "game/expedition/ItemTooltip.h"

namespace Quellor::Game {

void ItemShopItemUI::Setup(std::shared_ptr<ShopItemData> data) {
    ShopItemUI::Setup(data);
    // The cast gives null for another kind of offer, which also clears the item a reused card
    // showed before.
    itemShopItemData = std::dynamic_pointer_cast<ItemShopItemData>(data);
}

void ItemShopItemUI::OnHold() {
    ShopItemUI::OnHold();
    auto* windows = Tovane::BaseServices::TovaneServices::WindowService();
    Tovane::BaseServices::Windows::Window* open = nullptr;
    // While a board hero's sheet is open the hold previews nothing.
    if (windows == nullptr || windows->IsWindowOpen(CharacterSheetUI::WindowId, open)) return;
    const ItemData* item = itemShopItemData ? itemShopItemData->itemData : nullptr;
    ItemDetailWindow* detail = windows->Create<ItemDetailWindow>(ItemDetailWindow::WindowId);
    if (detail == nullptr) return;
    // Show runs the window's own code, which may end with the window gone, so the handle is
    // checked before the raw pointer is used again.
    Engine::Handle<ItemDetailWindow> made(detail);
    detail->Show();
    if (!made || item == nullptr) return;
    if (ItemTooltip* tooltip = detail->GetItemTooltip()) tooltip->Setup(*item);
}

void ItemShopItemUI::OnPointerUp(Engine::PointerEventData& data) {
    ShopItemUI::OnPointerUp(data);
    auto* windows = Tovane::BaseServices::TovaneServices::WindowService();
    Tovane::BaseServices::Windows::Window* detail = nullptr;
    if (windows != nullptr && windows->IsWindowOpen(ItemDetailWindow::WindowId, detail)) windows->Close(detail);
}

} // namespace Quellor::Game
