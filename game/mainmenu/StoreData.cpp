/*
 * Maps a product's price type to its currency id or display name; Free, like a value outside the
 * enum, gets the result of the last return.
 */
#include "game/mainmenu/StoreData.h"

namespace Quellor::Game {

std::string StoreData::PriceCurrencyId() const {
    switch (PriceType) {
    case StorePriceType::Gold:
        return "gold";
    case StorePriceType::Gem:
        return "gem";
    case StorePriceType::Free:
        break;
    }
    return "";
}

std::string StoreData::PriceTypeName() const {
    switch (PriceType) {
    case StorePriceType::Gold:
        return "Gold";
    case StorePriceType::Gem:
        return "Gem";
    case StorePriceType::Free:
        break;
    }
    return "Free";
}

} // namespace Quellor::Game
