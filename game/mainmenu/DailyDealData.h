#pragma once
// One daily deal: the product on offer and whether the player has taken it.
#include "game/mainmenu/StoreData.h"

namespace Quellor::Game {

class DailyDealData {
public:
    StoreData storeData;
    bool isBought = false;

    template <class V>
    void Visit(V& v) {
        v("storeData", storeData);
        v("isBought", isBought);
    }
};

} // namespace Quellor::Game
