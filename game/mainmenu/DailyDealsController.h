#pragma once
// The store screen's daily deals panel: the deals as store cards and the countdown to the next
// refresh. The countdown stops at zero; once the deals have expired the panel rebuilds itself
// once, which makes the new set.
#include <vector>

#include "engine/core/Component.h"
#include "engine/json/DateTime.h"
#include "engine/tasks/Task.h"

namespace Engine {
class RectTransform;
class Text;
} // namespace Engine

namespace Quellor::Game {

class StoreCard;

class DailyDealsController : public Engine::Component {
public:
    // Set by the screen builder.
    Engine::Handle<Engine::RectTransform> dealsParent;
    Engine::Handle<Engine::Text> refreshTimeText;

    const std::vector<Engine::Handle<StoreCard>>& DisplayingCards() const { return displayingCards; }
    // The deals' expiry in local time, taken when the panel was built.
    Engine::DateTime RefreshTime() const { return refreshTime; }

    Engine::Task<void> DisplayCards();
    void ClearCards();

    void OnEnable() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    std::vector<Engine::Handle<StoreCard>> displayingCards;
    Engine::DateTime refreshTime;
    // The expired deals were asked for again; cleared when the new set's expiry is ahead.
    bool refreshRequested = false;
};

} // namespace Quellor::Game
