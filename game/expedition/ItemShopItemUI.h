#pragma once
// An item offer of the shop. Any release closes an open item detail window.
#include "game/expedition/ShopItemUI.h"

namespace Quellor::Game {

class ItemData;

class ItemShopItemUI : public ShopItemUI {
public:
    static constexpr const char* ItemDetailWindowId = "item_detail_window";

    class ItemShopItemData : public ShopItemData {
    public:
        const ItemData* itemData = nullptr;
    };

    // Null when the card shows an offer of another kind.
    const ItemShopItemData* GetItemShopItemData() const { return itemShopItemData.get(); }

    void Setup(std::shared_ptr<ShopItemData> data) override;
    void OnPointerUp(Engine::PointerEventData& data) override;

private:
    std::shared_ptr<ItemShopItemData> itemShopItemData;
};

} // namespace Quellor::Game
