#pragma once
// One currency's bar in the menu: its icon and its amount, following the currency service's
// displayed value (which lags the balance while coins fly in). A bar hidden by default can show
// itself for the length of a flight.
#include <string>

#include "engine/core/Component.h"
#include "engine/events/Subscription.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quellor::Game {

class CurrencyBar : public Engine::Component {
public:
    // Set by the scene builder.
    std::string currencyName;
    Engine::Handle<Engine::Image> currencyIcon;
    Engine::Handle<Engine::Text> currencyText;
    bool hideText = false;
    Engine::Handle<Engine::CanvasGroup> canvasGroup;
    bool isHidden = false;

    const std::string& CurrencyName() const { return currencyName; }
    Engine::Image* CurrencyIcon() const { return currencyIcon.Get(); }
    bool IsCurrentlyHidden() const { return isCurrentlyHidden; }

    // The amount with thousands separators ("12,345").
    void UpdateText(int currency);
    void OnCurrencyChangedUI(const std::string& name, int currency);
    // A short bounce of the icon; a new one starts again from scale 1.
    void Jump();
    void Show();
    void Hide();
    std::string JumpAnimId() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool isCurrentlyHidden = false;
    Engine::Subscription currencySubscription;
};

} // namespace Quellor::Game
