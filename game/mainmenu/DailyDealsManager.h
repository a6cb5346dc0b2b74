#pragma once
// The store's daily deals: a free gem gift and offers of hero cards for gold, made once per
// refresh period and kept with their bought flags in "daily_deals". The store's purchase marks
// a deal bought. The instance is set when it starts.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SingletonComponent.h"
#include "game/mainmenu/DailyDealData.h"
#include "game/mainmenu/DailyDealsEntity.h"

namespace Quellor::Game {

class DailyDealsManager : public Engine::SingletonComponent<DailyDealsManager, Engine::SingletonSetIn::Start> {
public:
    static constexpr const char* FreeGemDealId = "daily_deal_free_gem";

    // Set by the scene builder. The limits are drawn from x up to y, y excluded.
    int refreshHours = 24;
    int dealyDealCount = 3;
    bool hasFreeGem = true;
    std::pair<int, int> freeGemLimits{5, 11};
    std::pair<int, int> characterCountLimit{2, 6};

    // The live entity of the save service (a stand-in that is never written without one).
    DailyDealsEntity& GetEntity();
    // The current deals in the order they were made; a new set once the refresh time has passed
    // (or when there are none).
    std::vector<DailyDealData> GetDailyDeals();
    // Marks the deal bought, saves and redraws the scene's deals panel; an unknown id changes nothing.
    void OnDailyDealPurchased(const std::string& id);

    void Start() override;

private:
    void Generate(DailyDealsEntity& entity, Engine::DateTime now);
    void Save();

    DailyDealsEntity standIn;
};

} // namespace Quellor::Game
