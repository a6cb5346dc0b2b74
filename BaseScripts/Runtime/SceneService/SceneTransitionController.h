#pragma once
// The base scene's transition fader: fades a full-screen canvas group in when a scene transition
// that asks for it starts, and out again when it completes or fails. The locator binds it to the
// scene service when it builds the services, so the fader must exist by then.
#include <memory>

#include "BaseScripts/Runtime/SceneService/SceneConfig.h"
#include "engine/core/Component.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/ui/CanvasGroup.h"

namespace Tovane::BaseServices::SceneServices {

class ISceneService;

class SceneTransitionController : public Engine::Component {
public:
    static constexpr float FadeDuration = 0.3f;

    // Only its alpha is changed.
    Engine::Handle<Engine::CanvasGroup> transitionImage;

    // An error when the locator has not bound the fader by its first frame: it will never fade.
    void Start() override;
    // Binds to the scene service's transition callbacks; nothing once the fader has started unbound.
    void Initialize(ISceneService& scenes);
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
    bool bound = false;
    bool refused = false;
};

} // namespace Tovane::BaseServices::SceneServices
