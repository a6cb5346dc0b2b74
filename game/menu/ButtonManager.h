#pragma once
// The registry of enabled buttons and the scene's click report. The registry and its all-disabled
// flag belong to the running application and outlive scene loads; the instance is the manager that
// started last and reads null once its scene is unloaded.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/SingletonComponent.h"
#include "engine/events/Event.h"

namespace Quellor::Game {

class BaseButton;

class ButtonManager : public Engine::SingletonComponent<ButtonManager, Engine::SingletonSetIn::Start> {
public:
    using ButtonClickedEvent = Engine::Event<BaseButton*>;

    // Set by the scene builder: the template tap hands are spawned from.
    Engine::PrefabRef TapTutorialHand;
    // The global click report.
    ButtonClickedEvent OnButtonClicked;

    // Every enabled button, in order of registration.
    static std::vector<BaseButton*> AllButtons();
    // Whether DisableAllButtons was called last (rather than EnableAllButtons).
    static bool isAllDisabled();

    // A button enabled while all are disabled is made non-interactable at once.
    static void RegisterButton(BaseButton* button);
    static void UnregisterButton(BaseButton* button);
    // The first registered button with this id, or null.
    static BaseButton* GetButtonById(std::string_view buttonId);
    // Listed exceptions become interactable (disable) or non-interactable (enable); every other
    // button with an engine button the opposite.
    static void DisableAllButtons(const std::vector<BaseButton*>* exceptions = nullptr);
    static void EnableAllButtons(const std::vector<BaseButton*>* exceptions = nullptr);
    static void ShowTutorialHand(std::string_view buttonId);
    static void HideTutorialHand(std::string_view buttonId);
    static void ShowTutorialHand(BaseButton* button);
    static void HideTutorialHand(BaseButton* button);

    // Reports a click of a button that does not run the base click.
    void OnButtonClickedHandler(BaseButton* baseButton);
};

} // namespace Quellor::Game
