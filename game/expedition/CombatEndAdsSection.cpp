/*
 * Runs an ad offer as a step between two parts of a screen: Show stores what comes next and Hide
 * starts it. Every way out of the button, with or without an ad, ends in Hide.
 */
#include "game/expedition/CombatEndAdsSection.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/UITweens.h"
#include "game/content/CampaignLevelData.h"
#include "game/expedition/ExpeditionManager.h"
#include "game/online/AdSystem.h"

namespace Quellor::Game {

bool CombatEndAdsSection::CanShowAdsSection() {
    const ExpeditionManager* run = ExpeditionManager::Instance();
    const CampaignLevelData* level = run != nullptr ? run->GetCurrentLevelData() : nullptr;
    // The level's flag is checked before the ad system; with no run or no level, the ad switch
    // alone decides.
    if (level != nullptr && level->DontShowAdAfterCompleted) return false;
    const AdSystem* ads = AdSystem::Instance();
    return ads != nullptr && ads->IsAdsEnabled();
}

void CombatEndAdsSection::Show(std::function<void()> onHide) {
    onAdsSectionHide = std::move(onHide);
    gameObject().SetActive(true);
    if (Engine::CanvasGroup* group = canvasGroup.Get())
        Engine::DOFade(*group, 1.0f, FadeSeconds).From(0.0f).SetEase(Engine::Ease::InOutSine);
    isHidden = false;
}

void CombatEndAdsSection::Hide() {
    // Makes a second Hide harmless, so the stored action cannot run twice for one Show.
    if (isHidden) return;
    if (Engine::CanvasGroup* group = canvasGroup.Get()) {
        // The fade may finish after this component is gone, so its end holds the panel by handle
        // and not through this. The stored action does not wait for the fade.
        Engine::Handle<Engine::GameObject> panel(&gameObject());
        Engine::DOFade(*group, 0.0f, FadeSeconds).From(1.0f).SetEase(Engine::Ease::InOutSine).OnComplete([panel] {
            if (panel) panel->SetActive(false);
        });
    } else {
        gameObject().SetActive(false);
    }
    // Taken first: the action may show the offer again.
    std::function<void()> onHide = std::move(onAdsSectionHide);
    onAdsSectionHide = nullptr;
    // Set before the action runs; set afterwards, it would overwrite the flag of a Show made from
    // inside it.
    isHidden = true;
    if (onHide) onHide();
}

void CombatEndAdsSection::OnWatchAdButtonClicked() {
    AdSystem* ads = AdSystem::Instance();
    if (ads == nullptr || !ads->CanShowInterstitialAd()) {
        Hide();
        return;
    }
    // The ad system runs the close action on the main thread; the offer may be gone by then.
    Engine::Handle<CombatEndAdsSection> self(this);
    ads->ShowInterstitialAd([self] {
        if (self) self->Hide();
    });
}

} // namespace Quellor::Game
