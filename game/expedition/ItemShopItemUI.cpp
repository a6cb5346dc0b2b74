#include "game/expedition/ItemShopItemUI.h"

namespace Quellor::Game {

void ItemShopItemUI::Setup(std::shared_ptr<ShopItemData> data) {
    ShopItemUI::Setup(data);
    itemShopItemData = std::dynamic_pointer_cast<ItemShopItemData>(data);
}

} // namespace Quellor::Game
