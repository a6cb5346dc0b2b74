#pragma once
// The base of every clickable element: a click reports itself through the scene's ButtonManager
// and plays the click sound; an enabled button is registered with the manager (so all buttons can
// be made non-interactable at once), may pulse endlessly, and can carry a pooled tutorial tap hand.
#include <string>

#include "engine/core/Component.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"

namespace Tovane::BaseServices::Audio {
class SoundFileObject;
}
namespace Yst::Game {
class TapTutorialHand;
}

namespace Quellor::Game {

class BaseButton : public Engine::Component {
public:
    // Set by the scene builder. clickSound may be empty: the click is still reported.
    Tovane::BaseServices::Audio::SoundFileObject* clickSound = nullptr;
    std::string buttonId;
    bool animate = false;
    float scale = 1.1f;
    float duration = 0.5f;
    Engine::Ease ease = Engine::Ease::InOutSine;

    // "base_button_" and the object's id: the tween id of the pulse.
    std::string AnimKey() const;
    // The engine button of the same object (null when it has none or it was destroyed).
    Engine::Button* Button() const { return button.Get(); }
    const std::string& ButtonId() const { return buttonId; }
    Yst::Game::TapTutorialHand* TapTutorialHand() const;

    // The click: reported to the scene's ButtonManager when there is one, then the click sound,
    // which plays with or without a manager.
    virtual void BaseOnClick();
    // Both start a routine and return at once.
    void ShowTutorialHand();
    void HideTutorialHand();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    void PlayClickSound();

private:
    Engine::Task<void> ShowTutorialHandAsync();
    Engine::Task<void> HideTutorialHandAsync();

    Engine::Handle<Engine::Button> button;
    Engine::Handle<Yst::Game::TapTutorialHand> tapTutorialHand;
};

} // namespace Quellor::Game
