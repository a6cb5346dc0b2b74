/*
 * Runs the backdrop from two events: a shop setup starts it or fades it out, and the switch to
 * combat fades it out. The lights and the fade are tweens under one shared id, so a new setup or
 * the destroy kills them together. The icons are moved by hand in FixedUpdate, which the dropItems
 * flag gates. The spawner appends to the list of falling icons and the update erases from it, with
 * the icon objects borrowed from the pool service and given back once they have fallen out.
 */
#include "game/expedition/ItemShopGameEffectUI.h"

#include "BaseScripts/Runtime/PoolService/IPoolService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "game/content/RoundData.h"
#include "game/expedition/ExpeditionManager.h"
#include "game/expedition/ShopUI.h"

namespace Quellor::Game {

namespace {

constexpr float FadeDuration = 0.5f;
constexpr float SpawnInterval = 0.5f;
constexpr float GrowDuration = 0.5f;

} // namespace

void ItemShopGameEffectUI::Start() {
    // Both singletons must be set by the time this runs, because one that is null here is not
    // subscribed to later.
    if (ShopUI* shop = ShopUI::Instance()) shop->OnShopSetup.Subscribe(*this, [this] { OnShopSetup(); });
    if (ExpeditionManager* run = ExpeditionManager::Instance())
        run->onSwitchToCombat.Subscribe(*this, [this](int round, const RoundData& data) { OnSwitchToCombat(round, data); });
    if (Engine::Canvas* parentCanvas = GetComponentInParent<Engine::Canvas>())
        canvas = Engine::RectTransform::Of(parentCanvas->gameObject());
}

void ItemShopGameEffectUI::OnDestroy() { Engine::DOTween::Kill(Engine::TweenId(*this)); }

void ItemShopGameEffectUI::OnShopSetup() {
    // Clears the loops of an earlier setup, which would otherwise fight the new ones over the same
    // scale. It also cancels a fade-out still under way, whose completion would switch the group
    // off during the new show.
    Engine::DOTween::Kill(Engine::TweenId(*this));
    const ShopUI* shop = ShopUI::Instance();
    if (shop == nullptr || shop->CurrentShopData().shopType != ShopType::ItemShop) {
        FadeOut();
        return;
    }
    Engine::CanvasGroup* group = canvasGroup.Get();
    if (group == nullptr) return;
    group->gameObject().SetActive(true);
    dropItems = true;
    group->alpha = 0.0f;
    Engine::DOFade(*group, 1.0f, FadeDuration).SetId(Engine::TweenId(*this));
    if (Engine::RectTransform* light = topLightRect.Get()) {
        // The tween starts from the current scale, so after a loop killed mid-pulse at 1.1 the
        // light would swing between 1.1 and 1.22 rather than 1 and 1.22.
        light->SetLocalScale({1, 1, 1});
        Engine::DOScale(*light, 1.22f, 1.0f).SetLoops(-1, Engine::LoopType::Yoyo).SetId(Engine::TweenId(*this));
    }
    if (Engine::RectTransform* halo = topLightHaloRect.Get()) {
        halo->SetLocalScale({1, 1, 1});
        Engine::DOScale(*halo, 1.15f, 1.22f).SetLoops(-1, Engine::LoopType::Yoyo).SetId(Engine::TweenId(*this));
        // From angle zero this is one turn in 36 seconds, 10 degrees a second. The beyond-360 mode
        // makes the end angle count as a whole turn; by the shortest route -360 equals 0 and
        // nothing would move. Linear ease hides the seam between loops.
        Engine::DOLocalRotate(*halo, {0, 0, -360}, 36.0f, Engine::RotateMode::FastBeyond360)
            .SetEase(Engine::Ease::Linear)
            .SetLoops(-1, Engine::LoopType::Restart)
            .SetId(Engine::TweenId(*this));
    }
}

void ItemShopGameEffectUI::OnSwitchToCombat(int, const RoundData&) { FadeOut(); }

void ItemShopGameEffectUI::FadeOut() {
    // Cleared before the early return, so dropping stops even without a group. Icons in mid-fall
    // stay in the list, stand still, and move on once a later item step sets the flag again.
    dropItems = false;
    Engine::CanvasGroup* group = canvasGroup.Get();
    if (group == nullptr || !group->gameObject().activeSelf()) return;
    // The completion runs half a second later, when the group may be gone, so it captures a handle
    // instead of the raw pointer.
    Engine::Handle<Engine::CanvasGroup> fading(group);
    Engine::DOFade(*group, 0.0f, FadeDuration).SetId(Engine::TweenId(*this)).OnComplete([fading] {
        if (Engine::CanvasGroup* g = fading.Get()) g->gameObject().SetActive(false);
    });
}

void ItemShopGameEffectUI::FixedUpdate() {
    if (!dropItems) return;
    const float now = Engine::Time::time();
    const auto falling = [this] { return static_cast<int>(droppingItemInstancesList.size()); };
    // Adds up to two icons per interval and checks the cap before each: with a cap of 8 and 7
    // falling, one is added. The time is stamped even if a spawn fails, so the next try waits a
    // full interval.
    if (now - lastItemSpawnTime > SpawnInterval && falling() < maxDroppingItemCount) {
        SpawnDroppingItem();
        if (falling() < maxDroppingItemCount) SpawnDroppingItem();
        lastItemSpawnTime = now;
    }
    const float step = Engine::Time::fixedDeltaTime();
    const Engine::RectTransform* area = canvas.Get();
    // The limit is compared with the anchored position: on a canvas 1920 high an icon leaves once
    // its y is below -1920.
    const float bottom = area != nullptr ? -area->rect().height : -1000.0f;
    auto* pool = Tovane::BaseServices::TovaneServices::PoolService();
    for (auto it = droppingItemInstancesList.begin(); it != droppingItemInstancesList.end();) {
        Engine::Image* image = it->image.Get();
        Engine::RectTransform* rect = image != nullptr ? Engine::RectTransform::Of(image->gameObject()) : nullptr;
        // The icon was destroyed elsewhere, so there is nothing to give back to the pool and only
        // the entry goes.
        if (rect == nullptr) {
            it = droppingItemInstancesList.erase(it);
            continue;
        }
        Engine::Vector2 at = rect->anchoredPosition();
        at.y -= fallSpeed * step;
        rect->SetAnchoredPosition(at);
        // Grows from nothing to full size in half a second: at 0.25 seconds the scale is 0.5.
        // After that the block is skipped and the entry's time stops counting.
        if (it->time < GrowDuration) {
            const float scale = Engine::Mathf::Clamp01(it->time * 2.0f);
            rect->SetLocalScale({scale, scale, scale});
            it->time += step;
        }
        rect->Rotate({0, 0, 360.0f * step});
        if (at.y < bottom) {
            if (pool != nullptr) pool->Despawn(&image->gameObject(), 0.0f);
            it = droppingItemInstancesList.erase(it);
            continue;
        }
        ++it;
    }
}

void ItemShopGameEffectUI::SpawnDroppingItem() {
    Engine::RectTransform* area = droppingItemsParent.Get();
    auto* pool = Tovane::BaseServices::TovaneServices::PoolService();
    if (area == nullptr || pool == nullptr || !droppingItemIconTemplate) return;
    const Engine::Rect bounds = area->rect();
    Engine::RandomStream& random = Engine::Random::Cosmetic();
    const Engine::Vector2 at{random.Range(-bounds.width / 2, bounds.width / 2),
                             random.Range(-bounds.height / 2, bounds.height / 2)};
    Engine::GameObject* clone = pool->Spawn(droppingItemIconTemplate);
    Engine::Image* image = clone != nullptr ? clone->GetComponent<Engine::Image>() : nullptr;
    if (image == nullptr) return;
    if (!droppingItemIcons.empty())
        image->SetSprite(
            droppingItemIcons[static_cast<std::size_t>(random.Range(0, static_cast<int>(droppingItemIcons.size())))]);
    clone->transform().SetParent(&area->transform(), false);
    if (Engine::RectTransform* rect = Engine::RectTransform::Of(*clone)) {
        rect->SetAnchoredPosition(at);
        // Matches the entry's time of zero, from which FixedUpdate grows the icon, so a reused one
        // does not appear at the size it had when it was given back.
        rect->SetLocalScale({0, 0, 0});
    }
    droppingItemInstancesList.push_back({image, 0.0f});
}

} // namespace Quellor::Game
