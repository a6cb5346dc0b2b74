#pragma once
// One store product: the same record for the catalogue and for the saved daily deals.
#include <optional>
#include <string>

#include "game/mainmenu/StorePriceType.h"
#include "game/mainmenu/StoreProductType.h"

namespace Quellor::Game {

class StoreData {
public:
    StoreProductType Type = StoreProductType::Chest;
    // The product's configuration id; for a chest also its reward-configuration id.
    std::string Id;
    std::string StoreProductId;
    // The hero id of a Character product.
    std::optional<std::string> SubType;
    std::string Title;
    float AvailableTime = 0;
    int Amount = 0;
    StorePriceType PriceType = StorePriceType::Gold;
    int PriceAmount = 0;
    // The daily deal's key; none for catalogue products.
    std::optional<std::string> DailyDealId;

    template <class V>
    void Visit(V& v) {
        v("Type", Type);
        v("Id", Id);
        v("StoreProductId", StoreProductId);
        v("SubType", SubType);
        v("Title", Title);
        v("AvailableTime", AvailableTime);
        v("Amount", Amount);
        v("PriceType", PriceType);
        v("PriceAmount", PriceAmount);
        v("DailyDealId", DailyDealId);
    }

    // "gold" or "gem" for a paid product; empty for a free one.
    std::string PriceCurrencyId() const;
    // "Gold", "Gem" or "Free", as the player's messages name the price type.
    std::string PriceTypeName() const;
};

} // namespace Quellor::Game
