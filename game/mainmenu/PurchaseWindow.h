#pragma once
// The store's confirmation window ("purchase_window"): the product's picture on a banner of its
// colour and "Do you want to buy x{amount} {title} for {price} {currency}?"; its buy button closes
// the window and carries out the purchase.
#include "BaseScripts/Runtime/WindowService/Window.h"
#include "game/mainmenu/StoreData.h"

namespace Engine {
class Image;
class RectTransform;
class Text;
} // namespace Engine

namespace Quellor::Game {

class PurchaseWindow : public Tovane::BaseServices::Windows::Window {
public:
    static constexpr const char* WindowId = "purchase_window";
    static constexpr Engine::Color DefaultBannerColor{0.17f, 0.4f, 0.76f, 1.0f};

    // Set by the template.
    Engine::Handle<Engine::RectTransform> parent;
    Engine::Handle<Engine::Image> itemImage;
    Engine::Handle<Engine::Image> bannerImage;
    Engine::Handle<Engine::Text> confirmText;

    Engine::RectTransform* rt() const { return parent.Get(); }
    const StoreData& GetStoreData() const { return data; }

    void Init(const StoreData& storeData);
    void OnPurchaseButtonClicked();
    void DoPurchase();

    // Six upper-case hexadecimal digits RRGGBB, each channel times 255, rounded.
    static std::string HexRgb(Engine::Color color);

private:
    StoreData data;
};

} // namespace Quellor::Game
