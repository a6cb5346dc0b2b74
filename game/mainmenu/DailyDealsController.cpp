/*
 * Builds the deal cards from pooled objects and counts down to the deals' expiry. Enabling the
 * panel starts a build; the fixed update compares the stored expiry with the clock and starts
 * another build once it has passed. Asking the manager for its deals is what renews an expired
 * set, so the countdown and the renewal meet in the build step.
 */
#include "game/mainmenu/DailyDealsController.h"

#include "BaseScripts/Runtime/PoolService/IPoolService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/core/GameObject.h"
#include "engine/json/TimeSpan.h"
#include "engine/tasks/Awaitables.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/mainmenu/DailyDealsManager.h"
#include "game/mainmenu/StoreCard.h"
#include "game/mainmenu/StoreSystem.h"
#include "game/menu/DateTimeUtils.h"

namespace Quellor::Game {

using Tovane::BaseServices::TovaneServices;

void DailyDealsController::OnEnable() { DisplayCards().Forget(*this); }

void DailyDealsController::OnDestroy() { ClearCards(); }

void DailyDealsController::FixedUpdate() {
    Engine::TimeSpan remaining = refreshTime - Engine::DateTime::Now();
    if (remaining.Ticks() < 0) {
        remaining = Engine::TimeSpan();
        // The flag limits an expiry to one request, as this runs on each fixed step. It is set
        // before the call because the build may clear it, and setting it afterwards could undo
        // that.
        if (!refreshRequested) {
            refreshRequested = true;
            DisplayCards().Forget(*this);
        }
    }
    if (Engine::Text* text = refreshTimeText.Get()) text->SetText(DateTimeUtils::TimespanToString(remaining));
}

// Old cards go back to the pool first, so a rebuild doesn't add duplicates. If a needed service or
// the grid is absent, the panel stays empty.
Engine::Task<void> DailyDealsController::DisplayCards() {
    ClearCards();
    DailyDealsManager* manager = DailyDealsManager::Instance();
    const StoreSystem* store = StoreSystem::Instance();
    auto* pool = TovaneServices::PoolService();
    Engine::RectTransform* grid = dealsParent.Get();
    if (manager == nullptr || store == nullptr || pool == nullptr || grid == nullptr) co_return;
    const std::vector<DailyDealData> deals = manager->GetDailyDeals();
    // Read after the deals were fetched, since fetching may have made a new set with a later
    // expiry. It is stored in UTC and converted because the countdown uses the local clock.
    refreshTime = manager->GetEntity().refreshTime.ToLocalTime();
    if (refreshTime > Engine::DateTime::Now()) refreshRequested = false;
    auto* layout = grid->gameObject().GetComponent<Engine::GridLayoutGroup>();
    if (const StoreConfig* heroConfig = store->GetStoreConfigByType(StoreProductType::Character);
        heroConfig != nullptr && layout != nullptr)
        if (StoreCard* sample = pool->Spawn<StoreCard>(Engine::Prefabs::Find(heroConfig->cardTemplate))) {
            // A hero card is spawned just to measure it: its size becomes the grid's cell size for
            // all deals, gifts included, and it returns to the pool at once.
            if (sample->rt() != nullptr) layout->SetCellSize(sample->rt()->sizeDelta());
            pool->Despawn(sample, 0);
        }
    for (const DailyDealData& deal : deals) {
        const StoreConfig* config = store->GetStoreConfigByType(deal.storeData.Type);
        if (config == nullptr) continue;
        StoreCard* card = pool->Spawn<StoreCard>(Engine::Prefabs::Find(config->cardTemplate), Engine::Vector3::Zero(),
                                                 Engine::Quaternion::Identity(), grid);
        if (card == nullptr) continue;
        card->Init(deal.storeData);
        displayingCards.emplace_back(card);
    }
    // One yield passes before the layout is forced, and the grid is looked up again because it may
    // have been destroyed meanwhile.
    co_await Engine::Yield();
    if (Engine::RectTransform* g = dealsParent.Get()) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*g);
}

void DailyDealsController::ClearCards() {
    auto* pool = TovaneServices::PoolService();
    // Handles are resolved here because a card may have been destroyed since it was shown; such
    // cards are skipped.
    for (const Engine::Handle<StoreCard>& card : displayingCards)
        if (StoreCard* c = card.Get(); c != nullptr && pool != nullptr) pool->Despawn(c, 0);
    displayingCards.clear();
}

} // namespace Quellor::Game
