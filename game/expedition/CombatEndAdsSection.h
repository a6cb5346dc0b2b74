#pragma once
// The combat-end screen's interstitial-ad offer, shown before the continue button at a run's
// end. It is offered only while the ad system's switch for it is on, which it never is in this
// build, so the continue button follows directly.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"

namespace Quellor::Game {

class CombatEndAdsSection : public Engine::Component {
public:
    static constexpr float FadeSeconds = 0.5f;

    // Set by the screen's builder: the offer's panel.
    Engine::Handle<Engine::CanvasGroup> canvasGroup;

    bool IsHidden() const { return isHidden; }

    // False for a level that asks for no ad after it, and while the ads switch is off.
    static bool CanShowAdsSection();
    // Fades the offer in; `onHide` runs once when it goes away.
    void Show(std::function<void()> onHide);
    void Hide();
    // The offer's button: the interstitial when one is ready, the offer goes away in any case.
    void OnWatchAdButtonClicked();

private:
    std::function<void()> onAdsSectionHide;
    bool isHidden = false;
};

} // namespace Quellor::Game
