#pragma once
// The menu scene's controller: switches between the menu's full-screen screens, one switch at a
// time with a fade, and, when the menu opens, flies the last run's cups, gold, experience and
// chests to their places before the menu may offer a popup.
#include <optional>
#include <string>
#include <vector>

#include "BaseScripts/Runtime/UIAnimationService/DestinationActionData.h"
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"

namespace Quellor::Game {

class BaseScreen;

class MenuUIController : public Engine::Component {
public:
    enum class ScreenType { Main = 0, Character = 1, DetailedCharacter = 2, ClaimReward = 3, Store = 4, Potion = 5 };

    struct ScreenData {
        MenuUIController::ScreenType ScreenType = ScreenType::Main;
        Engine::Handle<BaseScreen> Screen;
    };

    // Set by the scene builder.
    Engine::Handle<Engine::Transform> playButton;
    std::vector<ScreenData> screens;
    ScreenType startingScreen = ScreenType::Main;
    std::optional<Tovane::BaseServices::UIAnimator::DestinationActionData> chestDestinationActionData;
    std::string leaderboardCupSprite;
    // The particle every fly-in uses; null takes the UI animation service's default.
    Engine::PrefabRef particleTemplate;

    Engine::Event<ScreenType> BeforeScreenChanged;
    Engine::Event<ScreenType> AfterScreenChanged;
    // Raised where the menu lets its popup controller choose a popup for this visit: after the
    // arrival sequence, or after the experience fly-in when no level-up window opened.
    Engine::Event<> OnPopupTurn;

    const ScreenData* CurrentScreenData() const { return currentScreenData ? &*currentScreenData : nullptr; }
    bool IsSwitching() const { return isSwitching; }

    // Fades the current screen out and the target in; a request while a switch runs, or for the
    // screen already shown, does nothing. A failed switch is logged and keeps the current screen.
    Engine::Task<void> SwitchScreen(ScreenType type);
    // The screen of the first entry of that type; null when none is listed.
    BaseScreen* GetScreen(ScreenType type) const;

    void Start() override;
    void OnDestroy() override;

private:
    const ScreenData* FindScreenData(ScreenType type) const;
    Engine::Task<void> SwitchScreenGuarded(ScreenType type, const ScreenData& target);
    Engine::Task<void> StartSequence();
    Engine::Task<void> PayRewards();
    void RaisePopupTurn();

    void FlyGold(int gold);
    void FlyExperience(int exp);
    void FlyCups(int cup);
    void FlyChest();

    std::optional<ScreenData> currentScreenData;
    bool isSwitching = false;
};

} // namespace Quellor::Game
