/*
 * Fills the chest, gold and gem grids with pooled cards and scrolls the store to a section.
 * Enabling the screen starts DisplayCards, which gives back the old cards, spawns new ones grid by
 * grid and then refreshes the layout. DisplayProducts waits for that build before CenterOnTarget
 * measures the section. The list displayingCards links these steps: spawning adds to it, shaking
 * reads it and ClearCards empties it.
 */
#include "game/mainmenu/StoreController.h"

#include "BaseScripts/Runtime/PoolService/IPoolService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UITweens.h"
#include "game/mainmenu/StoreCard.h"
#include "game/mainmenu/StoreSystem.h"

namespace Quellor::Game {

using Tovane::BaseServices::TovaneServices;

void StoreController::OnEnable() { DisplayCards().Forget(*this); }

void StoreController::OnDestroy() { ClearCards(); }

Engine::Task<void> StoreController::DisplayCards() {
    ClearCards();
    const StoreSystem* store = StoreSystem::Instance();
    const std::pair<StoreProductType, Engine::RectTransform*> sections[] = {
        {StoreProductType::Chest, chestsParent.Get()},
        {StoreProductType::Gold, goldsParent.Get()},
        {StoreProductType::Gem, gemsParent.Get()},
    };
    for (const auto& [type, grid] : sections) {
        const StoreConfig* config = store != nullptr ? store->GetStoreConfigByType(type) : nullptr;
        // Leaves the whole coroutine, so the later sections and the layout refresh below are
        // skipped too.
        if (config == nullptr || grid == nullptr) co_return;
        const std::vector<const StoreData*> entries = store->GetStoreDataByType(config->Type);
        if (entries.empty()) co_return;
        SpawnStoreCard(entries, Engine::Prefabs::Find(config->cardTemplate), *grid);
    }
    co_await Engine::Yield();
    // Brings the layout up to date now, since CenterOnTarget reads positions and sizes straight
    // after this build.
    if (scrollRect && scrollRect->content) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*scrollRect->content.Get());
}

void StoreController::SpawnStoreCard(const std::vector<const StoreData*>& storeDatas, const Engine::PrefabRef& cardTemplate,
                                     Engine::RectTransform& grid) {
    auto* pool = TovaneServices::PoolService();
    if (pool == nullptr || !cardTemplate) {
        Engine::Log::Error("Store: no card template or pool for a section");
        return;
    }
    auto* layout = grid.gameObject().GetComponent<Engine::GridLayoutGroup>();
    for (const StoreData* entry : storeDatas) {
        StoreCard* card = pool->Spawn<StoreCard>(cardTemplate, Engine::Vector3::Zero(), Engine::Quaternion::Identity(), &grid);
        if (card == nullptr) continue;
        // The cell size comes from the spawned card itself, so the grid follows the template; the
        // last card spawned decides.
        if (layout != nullptr && card->rt() != nullptr) layout->SetCellSize(card->rt()->sizeDelta());
        card->Init(*entry);
        displayingCards.emplace_back(card);
    }
}

void StoreController::ClearCards() {
    auto* pool = TovaneServices::PoolService();
    for (const Engine::Handle<StoreCard>& card : displayingCards)
        if (StoreCard* c = card.Get(); c != nullptr && pool != nullptr) pool->Despawn(c, 0);
    displayingCards.clear();
}

void StoreController::ShakeCards(StoreProductType productType) {
    for (const Engine::Handle<StoreCard>& card : displayingCards)
        if (StoreCard* c = card.Get(); c != nullptr && c->GetStoreData().Type == productType) c->Shake().Forget(*c);
}

Engine::Task<void> StoreController::DisplayProducts(StoreProductType productType, std::function<void()> onComplete) {
    co_await DisplayCards();
    Engine::RectTransform* grid = nullptr;
    switch (productType) {
    case StoreProductType::Chest:
    // An offer scrolls to the chests, as this class holds no grid for offers.
    case StoreProductType::Offer:
        grid = chestsParent.Get();
        break;
    case StoreProductType::Gold:
        grid = goldsParent.Get();
        break;
    case StoreProductType::Gem:
        grid = gemsParent.Get();
        break;
    case StoreProductType::Character:
        co_return;
    }
    if (grid == nullptr) co_return;
    // The grid's parent is the section block, so the title row is centred along with the cards.
    if (auto* block = dynamic_cast<Engine::RectTransform*>(grid->parent())) CenterOnTarget(*block, std::move(onComplete));
}

void StoreController::CenterOnTarget(Engine::RectTransform& target, std::function<void()> onComplete) {
    Engine::ScrollRect* scroll = scrollRect.Get();
    if (scroll == nullptr || !scroll->content) return;
    Engine::RectTransform* view = scroll->viewport ? scroll->viewport.Get() : Engine::RectTransform::Of(scroll->gameObject());
    const float H = view->rect().height;
    const float y = target.anchoredPosition().y;
    const float h = target.rect().height;
    // Scrolling is off while the tween moves the content, so a drag cannot pull against it;
    // completion turns it on again.
    scroll->SetEnabled(false);
    Engine::Handle<Engine::ScrollRect> handle(scroll);
    // The content hangs from its top edge and the block's y is its bottom edge, so the block's
    // middle lies at y + h / 2. The expression comes to -H / 2 - y - h / 2, which moves that
    // middle to the viewport's middle. With H = 800, y = -1000 and h = 400 it gives 400 + 200 -
    // 200 = 400, and the middle goes from -800 to -400.
    Engine::DOAnchorPos(*scroll->content.Get(), {0, H * 0.5f - (H + y) - h * 0.5f}, 1.0f)
        .SetEase(Engine::Ease::OutCubic)
        .SetId(this)
        .OnComplete([handle, onComplete = std::move(onComplete)] {
            if (Engine::ScrollRect* s = handle.Get()) s->SetEnabled(true);
            if (onComplete) onComplete();
        });
}

void StoreController::OnBackButtonClicked() {
    if (backAction) backAction();
}

} // namespace Quellor::Game
