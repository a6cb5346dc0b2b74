#pragma once
// One offer of the shop as its card shows it: picture, title and price in run gold, and what a
// click on the card does. The shop makes one per offer; the card kinds add the hero or the item.
#include <functional>
#include <string>

namespace Quellor::Game {

class ShopItemUI;

class ShopItemData {
public:
    virtual ~ShopItemData() = default;

    // A sprite name.
    std::string itemIcon;
    std::string itemTitle;
    int price = 0;
    // Called with the clicked card; empty: the card clicks without buying.
    std::function<void(ShopItemUI&)> onPurchase;
};

} // namespace Quellor::Game
