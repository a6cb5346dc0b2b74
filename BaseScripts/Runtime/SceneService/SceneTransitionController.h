#pragma once
// The base scene's transition fader: fades a full-screen canvas group in when a scene transition
// that asks for it starts, and out again when it completes or fails. It binds to the scene
// service on the locator's ready callback, so the locator must exist when the fader is created.
#include <memory>

#include "BaseScripts/Runtime/SceneService/SceneConfig.h"
#include "engine/core/Component.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/ui/CanvasGroup.h"

namespace Tovane::BaseServices::SceneServices {

class SceneTransitionController : public Engine::Component {
public:
    static constexpr float FadeDuration = 0.3f;

    // Only its alpha is changed.
    Engine::Handle<Engine::CanvasGroup> transitionImage;

    // Subscribes Initialize to the locator's ready callback (an error without a locator).
    void Awake() override;
    // Binds to the scene service's transition callbacks.
    void Initialize();
    void OnSceneTransitionStarted(const SceneConfig& sceneConfig);
    void OnSceneTransitionCompleted(const SceneConfig& sceneConfig);
    void OnSceneTransitionFailed(const SceneConfig& sceneConfig);

    // Steps the alpha from `startAlpha` to `endAlpha` over `duration` seconds of game time, once a
    // frame at the end of the frame; ends on the end value.
    Engine::Task<void> TransitionEnumerator(float duration, float startAlpha, float endAlpha, Engine::CancellationToken token);

private:
    // Stops the running fade and starts a new one.
    void StartFade(float startAlpha, float endAlpha);

    std::shared_ptr<Engine::CancellationTokenSource> routine;
};

} // namespace Tovane::BaseServices::SceneServices
