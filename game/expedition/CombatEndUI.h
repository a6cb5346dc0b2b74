#pragma once
// The screen after every fight: the win or lose banner, one trophy per fight of the run (won,
// lost, or locked for fights to come), the hearts of the lives and the continue button. After
// the run's last fight it plays the end of the run instead: the banner and rows move away, the
// reward cards are dealt, the trophies that won or lost cups fly into the cup counter, and the
// button, now "Return", leads back to the menu.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Quellor::Game {

class CombatEndAdsSection;
class TrophyUI;

class CombatEndUI : public Engine::Component {
public:
    static constexpr const char* ReturnLabel = "Return";
    static constexpr const char* MenuSceneName = "Menu";
    static constexpr float FadeSeconds = 0.5f;
    static constexpr int MaxCups = 1000000;

    Engine::Handle<Engine::CanvasGroup> canvasGroup;
    Engine::Handle<Engine::RectTransform> winLoseParent;
    Engine::Handle<Engine::GameObject> winGroup;
    Engine::Handle<Engine::GameObject> loseGroup;
    Engine::Handle<Engine::RectTransform> trophiesParent;
    // Templates carrying a TrophyUI.
    Engine::PrefabRef trophyPrefab;
    Engine::PrefabRef monsterPrefab;
    Engine::Handle<Engine::RectTransform> heartsParent;
    Engine::Handle<Engine::CanvasGroup> heartsCanvasGroup;
    Engine::PrefabRef heartPrefab;
    Engine::Handle<Engine::CanvasGroup> rewardsCanvasGroup;
    Engine::Handle<Engine::RectTransform> rewardsParent;
    Engine::Handle<Engine::CanvasGroup> cupCanvasGroup;
    Engine::Handle<Engine::Text> cupText;
    Engine::Handle<Engine::Button> continueButton;
    Engine::Handle<Engine::CanvasGroup> continueButtonCanvasGroup;
    Engine::Handle<Engine::Text> buttonText;
    Engine::Handle<CombatEndAdsSection> adsSection;
    // The fight trophies of the last set-up, in fight order.
    std::vector<Engine::Handle<TrophyUI>> trophyUIs;

    bool IsHidden() const { return isHidden; }
    void Show();
    void Hide();
    // Builds the screen for the fight just ended; at the run's end (or when forced) the end-of-run
    // sequence follows by itself.
    void Setup(bool forceAnimate);
    // The continue button: the next round while the run goes on, else back to the menu.
    void OnButtonClick();

private:
    Engine::Task<void> Animate(bool forceAnimate);
    Engine::Task<void> CreateRewardCard();
    Engine::Task<void> FlyTrophies();
    void FlyTrophy(TrophyUI& trophy, std::function<void()> onRecievedItem);
    void ShowContinueButton();
    TrophyUI* MakeTrophy(const Engine::PrefabRef& prefab, Engine::RectTransform* parent);
    void ShowCups(int cups);
    static int PlayerCups();
    static int CollectedCups();

    bool isHidden = true;
};

} // namespace Quellor::Game
