/*
 * Turns pointer events into either a purchase or a hold. A press starts a timer that the fixed
 * steps advance; reaching the threshold sets isHoldingDown, which makes BaseOnClick ignore the
 * click of that release. Setup has to hand over an offer before a click can buy.
 */
#include "game/expedition/ShopItemUI.h"

#include <string>

#include "BaseScripts/Runtime/AudioService/IAudioService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/core/Time.h"
#include "engine/tasks/Awaitables.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quellor::Game {

void ShopItemUI::Setup(std::shared_ptr<ShopItemData> data) {
    shopItemData = std::move(data);
    if (!shopItemData) return;
    if (Engine::Image* image = icon.Get()) image->SetSprite(shopItemData->itemIcon);
    if (Engine::Text* text = title.Get()) text->SetText(shopItemData->itemTitle);
    if (Engine::Text* text = price.Get()) text->SetText(std::to_string(shopItemData->price));
}

void ShopItemUI::OnHold() { isHoldingDown = true; }

void ShopItemUI::BaseOnClick() {
    if (isHoldingDown) return;
    BaseButton::BaseOnClick();
    // The shop may lay out a new step inside the action; this card and its offer stay alive
    // until the action returns (cards are destroyed at the frame's end).
    const std::shared_ptr<ShopItemData> offer = shopItemData;
    if (offer && offer->onPurchase) offer->onPurchase(*this);
}

void ShopItemUI::OnPointerDown(Engine::PointerEventData&) {
    isPointerDown = true;
    pointerDownTimer = 0.0f;
}

// Leaving the card stops the count but keeps a hold already reached, which only ReleaseAsync
// clears.
void ShopItemUI::OnPointerExit(Engine::PointerEventData&) {
    isPointerDown = false;
    pointerDownTimer = 0.0f;
}

void ShopItemUI::OnPointerUp(Engine::PointerEventData&) {
    isPointerDown = false;
    pointerDownTimer = 0.0f;
    ReleaseAsync().Forget(*this);
}

Engine::Task<void> ShopItemUI::ReleaseAsync() {
    co_await Engine::NextFrame();
    isHoldingDown = false;
}

// isPointerDown is dropped as the threshold is reached, so one press calls OnHold once. With a
// fixed step of 0.02 s, the default 0.3 s takes about 15 steps.
void ShopItemUI::FixedUpdate() {
    if (!isPointerDown) return;
    pointerDownTimer += Engine::Time::fixedDeltaTime();
    if (pointerDownTimer < holdThreshold) return;
    isPointerDown = false;
    pointerDownTimer = 0.0f;
    OnHold();
}

} // namespace Quellor::Game
