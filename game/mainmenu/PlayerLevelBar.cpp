/*
 * Keeps the slider, level text and icon in step with events for as long as the component is
 * enabled. OnEnable subscribes to the currency and profile services and draws the current
 * experience once; after that each currency event carries the amount to draw, and each profile
 * event redraws the icon. OnDisable drops the subscriptions. Jump is a separate scale animation,
 * tied to the other methods only through the tween id that OnDestroy kills.
 */
#include "game/mainmenu/PlayerLevelBar.h"

#include "BaseScripts/Runtime/CurrencyService/ICurrencyService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/online/PlayerDataService.h"
#include "game/progression/PlayerLevelSystem.h"

namespace Quellor::Game {

using Tovane::BaseServices::TovaneServices;

void PlayerLevelBar::OnEnable() {
    auto* currencies = TovaneServices::CurrencyService();
    if (currencies == nullptr || !currencies->GetCurrencyConfig(currencyName)) {
        Engine::Log::Error("Can't find currency config on PlayerLevelBar. CurrencyName:" + currencyName);
        // Without the configured currency the bar makes none of its three subscriptions, so
        // profile events do not reach it either.
        return;
    }
    currencySubscription = currencies->OnCurrencyChangedUI().Subscribe(
        [this](const std::string& name, int value) { OnCurrencyChangedUI(name, value); });
    // Draws the starting state by hand, because the subscription above only reports later changes.
    if (const PlayerLevelSystem* levels = PlayerLevelSystem::Instance()) {
        UpdateProgressBar(levels->GetCurrentExp());
        UpdateLevelText(levels->GetCurrentPlayerLevel());
    }
    if (PlayerDataService* profiles = PlayerDataService::Instance()) {
        fetchedSubscription = profiles->OnPlayerDataFetched.Subscribe([this](const PlayerData& p) { OnPlayeDataFetched(p); });
        updatedSubscription = profiles->OnPlayerDataUpdated.Subscribe([this](const PlayerData& p) { OnPlayeDataFetched(p); });
    }
}

void PlayerLevelBar::OnDisable() {
    // Overwriting the members with empty subscriptions is what ends the listening; OnEnable fills
    // them again.
    currencySubscription = {};
    fetchedSubscription = {};
    updatedSubscription = {};
}

void PlayerLevelBar::OnDestroy() { Engine::DOTween::Kill(PlayerLevelBarJumpAnimId); }

void PlayerLevelBar::UpdateProgressBar(int currencyAmount) {
    const PlayerLevelSystem* levels = PlayerLevelSystem::Instance();
    if (Engine::Slider* slider = progressBar.Get(); slider != nullptr && levels != nullptr)
        slider->SetValue(levels->GetLevelProgress(currencyAmount));
}

void PlayerLevelBar::UpdateLevelText(int level) {
    if (Engine::Text* text = levelText.Get()) text->SetText(Engine::Format("Level {0}", level));
}

void PlayerLevelBar::OnCurrencyChangedUI(const std::string& name, int currency) {
    // The event is raised with a currency's name, so changes of other currencies are dropped here.
    if (name != currencyName) return;
    UpdateProgressBar(currency);
    // The level is worked out from the amount in the event, not from GetCurrentPlayerLevel, so
    // text and slider describe the same displayed value.
    if (const PlayerLevelSystem* levels = PlayerLevelSystem::Instance()) UpdateLevelText(levels->GetPlayerLevelByExp(currency));
}

void PlayerLevelBar::OnPlayeDataFetched(const PlayerData&) { UpdatePlayerIcon(); }

void PlayerLevelBar::UpdatePlayerIcon() {
    const PlayerDataService* profiles = PlayerDataService::Instance();
    const PlayerData* profile = profiles != nullptr ? profiles->PlayerData() : nullptr;
    Engine::Image* icon = playerIcon.Get();
    if (profile == nullptr || icon == nullptr || profiles->PlayerIcons == nullptr) return;
    if (const auto* data = profiles->PlayerIcons->GetPlayerIcon(profile->PlayerIcon)) icon->SetSprite(data->Icon);
}

void PlayerLevelBar::Jump() {
    // Stops a jump still running, so that two tweens do not pull at the same scale.
    Engine::DOTween::Kill(PlayerLevelBarJumpAnimId);
    Engine::Slider* slider = progressBar.Get();
    if (slider == nullptr) return;
    // A killed tween leaves the slider at the size it had reached, perhaps 1.1, so each jump
    // restarts from 1.
    slider->transform().SetLocalScale(Engine::Vector3::One());
    // The second tween starts from a callback, when the slider may be gone; the handle is checked
    // there in place of a raw pointer.
    const Engine::Handle<Engine::Slider> handle(slider);
    // Grows to 1.2 in 0.13 seconds, then shrinks back to 1.0 in 0.22, about 0.35 in all. Both
    // halves carry the same id, so one Kill stops whichever is running.
    Engine::DOScale(slider->transform(), 1.2f, 0.13f)
        .SetEase(Engine::Ease::OutBack)
        .SetId(PlayerLevelBarJumpAnimId)
        .OnComplete([handle] {
            if (Engine::Slider* s = handle.Get())
                Engine::DOScale(s->transform(), 1.0f, 0.22f).SetEase(Engine::Ease::InOutSine).SetId(PlayerLevelBarJumpAnimId);
        });
}

} // namespace Quellor::Game
