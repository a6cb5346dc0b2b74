#pragma once
// An item offer of the shop. A hold shows the item in the item detail window (unless a board
// hero's character sheet is open); any release closes an open item detail window.
#include "game/expedition/ShopItemUI.h"

namespace Quellor::Game {

class ItemData;

class ItemShopItemUI : public ShopItemUI {
public:
    class ItemShopItemData : public ShopItemData {
    public:
        const ItemData* itemData = nullptr;
    };

    // Null when the card shows an offer of another kind.
    const ItemShopItemData* GetItemShopItemData() const { return itemShopItemData.get(); }

    void Setup(std::shared_ptr<ShopItemData> data) override;
    void OnHold() override;
    void OnPointerUp(Engine::PointerEventData& data) override;

private:
    std::shared_ptr<ItemShopItemData> itemShopItemData;
};

} // namespace Quellor::Game
