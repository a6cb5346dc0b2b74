#pragma once
// Base of the menu's full-screen screens, which the menu controller switches between: a screen
// fades its canvas group out (then deactivates) or activates and fades in.
#include "engine/core/Component.h"
#include "engine/tasks/Task.h"
#include "engine/ui/CanvasGroup.h"

namespace Quellor::Game {

class BaseScreen : public Engine::Component {
public:
    // Set by the scene builder.
    Engine::Handle<Engine::CanvasGroup> canvasGroup;
    float fadeDuration = 0.5f;

    // Without a fade: shown at once (interactable) or hidden at once (inactive).
    virtual void Show();
    virtual void Hide();

    // Non-interactable, alpha 1 to 0 over fadeDuration, then inactive.
    virtual Engine::Task<void> FadeOut();
    // Interactable and active, then alpha 0 to 1 over fadeDuration.
    virtual Engine::Task<void> FadeIn();

    void OnDestroy() override;

private:
    Engine::Task<void> FadeTo(float from, float to);
};

} // namespace Quellor::Game
