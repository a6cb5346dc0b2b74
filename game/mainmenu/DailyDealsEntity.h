#pragma once
// The saved daily deals ("daily_deals"): the current deals by key, in the order they were made,
// and when they expire (UTC). A new player's refresh time is the smallest date-time, so deals
// are made at once.
#include <string>

#include "BaseScripts/Runtime/SaveService/JsonEntity.h"
#include "engine/json/DateTime.h"
#include "engine/json/OrderedMap.h"
#include "game/mainmenu/DailyDealData.h"

namespace Quellor::Game {

class DailyDealsEntity : public Tovane::BaseServices::SaveServices::GeneralEntity<DailyDealsEntity> {
public:
    static constexpr const char* Key = "daily_deals";

    Engine::OrderedMap<std::string, DailyDealData> dailyDeals;
    Engine::DateTime refreshTime = Engine::DateTime::MinValue();

    std::string Name() const override { return Key; }

    template <class V>
    void Visit(V& v) {
        v("dailyDeals", dailyDeals);
        v("refreshTime", refreshTime);
    }
};

} // namespace Quellor::Game
