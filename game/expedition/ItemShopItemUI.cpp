#include "game/expedition/ItemShopItemUI.h"

#include "BaseScripts/Runtime/TovaneServices.h"
#include "BaseScripts/Runtime/WindowService/IWindowService.h"

namespace Quellor::Game {

void ItemShopItemUI::Setup(std::shared_ptr<ShopItemData> data) {
    ShopItemUI::Setup(data);
    itemShopItemData = std::dynamic_pointer_cast<ItemShopItemData>(data);
}

void ItemShopItemUI::OnPointerUp(Engine::PointerEventData& data) {
    ShopItemUI::OnPointerUp(data);
    auto* windows = Tovane::BaseServices::TovaneServices::WindowService();
    Tovane::BaseServices::Windows::Window* detail = nullptr;
    if (windows != nullptr && windows->IsWindowOpen(ItemDetailWindowId, detail)) windows->Close(detail);
}

} // namespace Quellor::Game
