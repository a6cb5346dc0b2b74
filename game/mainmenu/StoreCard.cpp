/*
 * Shows one store product on a reusable card and starts its purchase when tapped. Init copies the
 * product, clears what an earlier use left behind, then fills in the price and restarts the
 * highlight. A tap sends a free product straight to the store system, while a priced one goes
 * through the purchase window. Two tweens can run on a card, the highlight and the shake, each
 * using its target as its id so that Init can stop it.
 */
#include "game/mainmenu/StoreCard.h"

#include <string>

#include "BaseScripts/Runtime/CurrencyService/ICurrencyService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "BaseScripts/Runtime/WindowService/IWindowService.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Awaitables.h"
#include "engine/text/Format.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/mainmenu/DailyDealsManager.h"
#include "game/mainmenu/PurchaseWindow.h"
#include "game/mainmenu/StoreSystem.h"

namespace Quellor::Game {

using Tovane::BaseServices::TovaneServices;

void StoreCard::Init(const StoreData& storeData) {
    data = storeData;
    // A pooled card may have shown a bought deal before: only a bought deal stays untappable.
    bool tappable = true;
    // A deal that is not found, or a missing deals manager, leaves the card tappable.
    if (data.DailyDealId && DailyDealsManager::Instance() != nullptr)
        if (const DailyDealData* deal = DailyDealsManager::Instance()->GetEntity().dailyDeals.Find(*data.DailyDealId))
            tappable = !deal->isBought;
    if (Engine::Button* engineButton = Button()) engineButton->SetInteractable(tappable);
    if (Engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = tappable ? 1.0f : 0.45f;

    const StoreConfig* config =
        StoreSystem::Instance() != nullptr ? StoreSystem::Instance()->GetStoreConfigById(data.Id) : nullptr;
    if (Engine::Image* item = itemImage.Get()) item->SetSprite(config != nullptr ? config->Icon : "");
    if (Engine::Text* name = nameText.Get()) {
        // Currency products are named by their amount, so 50 gems read "50 Gem"; a chest uses its
        // own title.
        switch (data.Type) {
        case StoreProductType::Gem:
            name->SetText(Engine::Format("{0} Gem", data.Amount));
            break;
        case StoreProductType::Gold:
            name->SetText(Engine::Format("{0} Gold", data.Amount));
            break;
        case StoreProductType::Chest:
            name->SetText(data.Title);
            break;
        default:
            break;
        }
    }
    if (Engine::Image* background = parentImage.Get()) {
        background->SetSprite(config != nullptr ? config->Background : "");
        background->SetColor(Engine::Color::White());
        // Stops the endless colour loop that DoAnim may have started for the previous product;
        // otherwise it would go on tinting the background after the reset to white.
        Engine::DOTween::Kill(background);
    }
    for (Engine::Text* text : {nameText.Get(), costText.Get()})
        if (text != nullptr) text->SetColor(Engine::Color::White());
    // The free branch below hides the price icon, so a card reused for a priced product has to
    // show it again.
    for (Engine::Component* shown :
         {static_cast<Engine::Component*>(itemImage.Get()), static_cast<Engine::Component*>(costText.Get()),
          static_cast<Engine::Component*>(costIcon.Get())})
        if (shown != nullptr) shown->gameObject().SetActive(true);
    if (Engine::RectTransform* root = parent.Get()) {
        root->SetLocalScale({1, 1, 1});
        root->SetLocalRotation(Engine::Quaternion::Identity());
        Engine::DOTween::Kill(root);
    }
    // A shake killed above does not reach its completion callback, which is where the flag is
    // normally cleared. Left set, it would make Shake return at once from then on.
    shaking = false;

    if (data.PriceType == StorePriceType::Free) {
        if (Engine::Image* icon = costIcon.Get()) icon->gameObject().SetActive(false);
        if (Engine::Text* cost = costText.Get()) cost->SetText("Free");
    } else {
        auto* currency = TovaneServices::CurrencyService();
        auto currencyConfig = currency != nullptr ? currency->GetCurrencyConfig(data.PriceCurrencyId()) : nullptr;
        if (Engine::Image* icon = costIcon.Get())
            icon->SetSprite(currencyConfig != nullptr ? currencyConfig->currencySprite : "");
        if (Engine::Text* cost = costText.Get()) cost->SetText(std::to_string(data.PriceAmount));
    }
    // Comes after the kill above, which would otherwise stop the new highlight as well.
    DoAnim();
}

void StoreCard::DoAnim() {
    Engine::Image* background = parentImage.Get();
    if (!doAnim || background == nullptr) return;
    // Fades to the highlight colour in one second and back in the next, without end. The id is
    // what lets Init find and kill the loop.
    Engine::DOColor(*background, highlightColor, 1.0f)
        .SetLoops(-1, Engine::LoopType::Yoyo)
        .SetEase(Engine::Ease::InOutSine)
        .SetId(background);
}

void StoreCard::BaseOnClick() {
    BaseButton::BaseOnClick();
    if (data.PriceType == StorePriceType::Free) {
        if (StoreSystem* store = StoreSystem::Instance()) store->ProcessStoreData(data);
        return;
    }
    auto* windows = TovaneServices::WindowService();
    if (windows == nullptr) return;
    if (auto* window = windows->Create<PurchaseWindow>(PurchaseWindow::WindowId, nullptr, false)) {
        window->Show();
        // The window is given this card's product before the player can confirm; its buy button
        // acts on that data.
        window->Init(data);
    }
}

// Waits briefly, then shakes the card once. Calls that overlap collapse into one shake: with calls
// at 0 and 0.1 seconds, the first starts shaking at 0.15, and the second wakes at 0.25, finds the
// flag set and stops.
Engine::Task<void> StoreCard::Shake() {
    if (shaking) co_return;
    co_await Engine::DelaySeconds(0.15f);
    Engine::RectTransform* root = parent.Get();
    // Both conditions can change during the delay, so the flag is tested again and the rectangle
    // is looked up only now.
    if (root == nullptr || shaking) co_return;
    shaking = true;
    // The tween's callback may run after the card is gone; the handle then gives null, where a
    // captured pointer would dangle.
    Engine::Handle<StoreCard> self(this);
    // The strength is on z alone, so the card tilts in its own plane. Using the rectangle as id
    // lets Init cancel the shake.
    Engine::DOShakeRotation(*root, 0.3f, Engine::Vector3{0, 0, 4}, 40, 90, false, false).SetId(root).OnComplete([self] {
        StoreCard* card = self.Get();
        if (card == nullptr) return;
        card->shaking = false;
        if (Engine::RectTransform* r = card->parent.Get()) {
            Engine::DOTween::Kill(r);
            // Brings the card back exactly upright, whatever angle the shake ended on.
            r->SetLocalRotation(Engine::Quaternion::Identity());
        }
    });
}

} // namespace Quellor::Game
