#pragma once
// A card of the shop: the offer's picture, title and price. A tap buys it through the offer's
// action; a press held for holdThreshold seconds counts as a hold instead, and the click its
// release produces is swallowed.
#include <memory>

#include "engine/core/Object.h"
#include "engine/tasks/Task.h"
#include "engine/ui/EventInterfaces.h"
#include "game/expedition/ShopItemData.h"
#include "game/menu/BaseButton.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Quellor::Game {

class ShopItemUI : public BaseButton,
                   public Engine::IPointerDownHandler,
                   public Engine::IPointerUpHandler,
                   public Engine::IPointerExitHandler {
public:
    // Set by the card's template.
    Engine::Handle<Engine::Image> icon;
    Engine::Handle<Engine::Text> title;
    Engine::Handle<Engine::Text> price;
    Tovane::BaseServices::Audio::SoundFileObject* purchaseSound = nullptr;
    Tovane::BaseServices::Audio::SoundFileObject* purchaseFailedSound = nullptr;
    float holdThreshold = 0.3f;

    Tovane::BaseServices::Audio::SoundFileObject* PurchaseSound() const { return purchaseSound; }
    Tovane::BaseServices::Audio::SoundFileObject* PurchaseFailedSound() const { return purchaseFailedSound; }
    const ShopItemData* GetShopItemData() const { return shopItemData.get(); }
    bool IsHoldingDown() const { return isHoldingDown; }

    virtual void Setup(std::shared_ptr<ShopItemData> data);
    // The press became a hold.
    virtual void OnHold();
    // Ignored after a hold; otherwise the button kit's click, then the offer's action.
    void BaseOnClick() override;

    void OnPointerDown(Engine::PointerEventData& data) override;
    void OnPointerUp(Engine::PointerEventData& data) override;
    void OnPointerExit(Engine::PointerEventData& data) override;
    void FixedUpdate() override;

protected:
    std::shared_ptr<ShopItemData> shopItemData;

private:
    // The hold mark lasts until the next frame, past the click of the same release.
    Engine::Task<void> ReleaseAsync();

    bool isPointerDown = false;
    float pointerDownTimer = 0.0f;
    bool isHoldingDown = false;
};

} // namespace Quellor::Game
