/*
 * Fills the confirmation text and pictures for one store product, then passes that product to the
 * store system when the buyer agrees. Init has to run before the buy button is used, because
 * DoPurchase sends the copy kept there. Theme colours from the store configurations tint the
 * banner, the title and the price.
 */
#include "game/mainmenu/PurchaseWindow.h"

#include <cmath>
#include <cstdio>

#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/mainmenu/StoreSystem.h"

namespace Quellor::Game {

// Alpha is dropped. The default banner colour (0.17, 0.4, 0.76) gives 43, 102 and 194, so
// "2B66C2".
std::string PurchaseWindow::HexRgb(Engine::Color color) {
    auto channel = [](float v) { return static_cast<int>(std::lround(Engine::Mathf::Clamp01(v) * 255.0f)); };
    // Six digits and the closing null. Clamping each channel to 0..255 is what keeps it to two
    // digits.
    char digits[7];
    std::snprintf(digits, sizeof digits, "%02X%02X%02X", channel(color.r), channel(color.g), channel(color.b));
    return digits;
}

void PurchaseWindow::Init(const StoreData& storeData) {
    data = storeData;
    const StoreSystem* store = StoreSystem::Instance();
    const StoreConfig* config = store != nullptr ? store->GetStoreConfigById(data.Id) : nullptr;
    const Engine::Color banner = config != nullptr ? config->ThemeColor : DefaultBannerColor;
    if (config != nullptr)
        if (Engine::Image* item = itemImage.Get()) item->SetSprite(config->Icon);
    if (Engine::Image* image = bannerImage.Get()) image->SetColor(banner);
    const std::string title = "<color=#" + HexRgb(banner) + ">" + data.Title + "</color>";
    Engine::Color priceColor = Engine::Color::White();
    // A currency has a store configuration of its own, found by its currency id; without one the
    // price stays white.
    if (data.PriceType != StorePriceType::Free && store != nullptr)
        if (const StoreConfig* currency = store->GetStoreConfigById(data.PriceCurrencyId())) priceColor = currency->ThemeColor;
    // An amount of zero or less shows no number, leaving just the price type's name.
    const std::string price =
        data.PriceAmount <= 0 ? std::string() : Engine::Format("<color=#{0}>{1}</color>", HexRgb(priceColor), data.PriceAmount);
    if (Engine::Text* text = confirmText.Get())
        text->SetText(
            Engine::Format("Do you want to buy x{0} {1} for {2} {3}?", data.Amount, title, price, data.PriceTypeName()));
}

void PurchaseWindow::OnPurchaseButtonClicked() {
    Close();
    DoPurchase();
}

void PurchaseWindow::DoPurchase() {
    if (StoreSystem* store = StoreSystem::Instance()) store->ProcessStoreData(data);
}

} // namespace Quellor::Game
