/*
 * Shows one currency's amount and keeps it current while the bar is enabled. Enabling looks up the
 * currency's config, paints the stored balance, then listens for displayed changes, and disabling
 * ends the listening. The icon's bounce and the bar's fades are tweens that run apart from the
 * amount.
 */
#include "game/mainmenu/CurrencyBar.h"

#include "BaseScripts/Runtime/CurrencyService/ICurrencyService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"

namespace Quellor::Game {

using Tovane::BaseServices::TovaneServices;

void CurrencyBar::OnEnable() {
    auto* currencies = TovaneServices::CurrencyService();
    const auto config = currencies != nullptr ? currencies->GetCurrencyConfig(currencyName) : nullptr;
    // Without a config the bar is left as it was built: no icon, amount or subscription is set up.
    if (!config) {
        Engine::Log::Error("Can't find currency config on CurrencyBar. CurrencyName:" + currencyName);
        return;
    }
    if (Engine::Image* icon = currencyIcon.Get()) icon->SetSprite(config->currencySprite);
    // The stored balance: a bar enabled during a flight catches up at the next displayed change.
    UpdateText(currencies->GetCurrency(currencyName));
    if (hideText) {
        if (Engine::Text* text = currencyText.Get()) text->gameObject().SetActive(false);
    } else {
        // The event carries changes of other currencies too, so the handler filters by name. A bar
        // with hidden text has nothing to update and doesn't subscribe.
        currencySubscription = currencies->OnCurrencyChangedUI().Subscribe(
            [this](const std::string& name, int value) { OnCurrencyChangedUI(name, value); });
    }
    if (isHidden) {
        if (Engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = 0.0f;
        isCurrentlyHidden = true;
    } else {
        isCurrentlyHidden = false;
    }
}

// The callback captures this bar, so it must not outlive the enabled state; enabling subscribes
// again.
void CurrencyBar::OnDisable() { currencySubscription = {}; }

void CurrencyBar::OnDestroy() { Engine::DOTween::Kill(JumpAnimId()); }

void CurrencyBar::UpdateText(int currency) {
    Engine::Text* text = currencyText.Get();
    if (text == nullptr) return;
    text->SetText(Engine::ToString(currency, "N0"));
    if (auto* rect = Engine::RectTransform::Of(gameObject())) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void CurrencyBar::OnCurrencyChangedUI(const std::string& name, int currency) {
    if (name == currencyName) UpdateText(currency);
}

// The instance id keeps bars apart, so killing one bar's bounce leaves the others running.
std::string CurrencyBar::JumpAnimId() const { return "currencyBar_JumpScale_" + std::to_string(GetInstanceID()); }

void CurrencyBar::Jump() {
    const std::string id = JumpAnimId();
    Engine::DOTween::Kill(id);
    Engine::Image* icon = currencyIcon.Get();
    if (icon == nullptr) return;
    Engine::Transform& t = icon->transform();
    // A killed bounce can leave the icon part-way, say at 1.1, so the scale is reset before
    // growing again.
    t.SetLocalScale(Engine::Vector3::One());
    const Engine::Handle<Engine::Image> iconHandle(icon);
    // Grows to 1.2 in 0.13 s, then returns to 1 in 0.22 s, 0.35 s in all. Both legs carry the same
    // id, so a kill stops whichever is running. The handle is checked again because the icon may
    // be gone by the second leg.
    Engine::DOScale(t, 1.2f, 0.13f).SetEase(Engine::Ease::OutBack).SetId(id).OnComplete([iconHandle, id] {
        if (Engine::Image* i = iconHandle.Get())
            Engine::DOScale(i->transform(), 1.0f, 0.22f).SetEase(Engine::Ease::InOutSine).SetId(id);
    });
}

void CurrencyBar::Show() {
    Engine::CanvasGroup* group = canvasGroup.Get();
    if (group == nullptr) return;
    // The flag changes when the fade starts, so it tells where the bar is heading, not its present
    // alpha.
    isCurrentlyHidden = false;
    group->alpha = 0.0f;
    Engine::DOFade(*group, 1.0f, 0.5f);
}

void CurrencyBar::Hide() {
    Engine::CanvasGroup* group = canvasGroup.Get();
    if (group == nullptr) return;
    isCurrentlyHidden = true;
    group->alpha = 1.0f;
    Engine::DOFade(*group, 0.0f, 0.5f);
}

} // namespace Quellor::Game
