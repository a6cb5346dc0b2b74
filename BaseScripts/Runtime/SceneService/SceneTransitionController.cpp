#include "BaseScripts/Runtime/SceneService/SceneTransitionController.h"

#include "BaseScripts/Runtime/SceneService/ISceneService.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/tasks/Awaitables.h"

namespace Tovane::BaseServices::SceneServices {

void SceneTransitionController::Start() {
    if (bound) return;
    refused = true;
    Engine::Log::Error("SceneTransitionController was created before the service locator; scene transitions will not fade");
}

void SceneTransitionController::Initialize(ISceneService& scenes) {
    if (bound || refused) return;
    bound = true;
    scenes.OnSceneTransitionStarted().Subscribe(*this, [this](const SceneConfig& c) { OnSceneTransitionStarted(c); });
    scenes.OnSceneTransitionCompleted().Subscribe(*this, [this](const SceneConfig& c) { OnSceneTransitionCompleted(c); });
    scenes.OnSceneTransitionFailed().Subscribe(*this, [this](const SceneConfig& c) { OnSceneTransitionFailed(c); });
}

void SceneTransitionController::OnSceneTransitionStarted(const SceneConfig& sceneConfig) {
    if (sceneConfig.showSceneTransition) StartFade(0, 1);
}

void SceneTransitionController::OnSceneTransitionCompleted(const SceneConfig& sceneConfig) {
    if (sceneConfig.showSceneTransition) StartFade(1, 0);
}

void SceneTransitionController::OnSceneTransitionFailed(const SceneConfig& sceneConfig) {
    // Without this the screen would stay covered after a load that never completes.
    if (sceneConfig.showSceneTransition) StartFade(1, 0);
}

void SceneTransitionController::StartFade(float startAlpha, float endAlpha) {
    if (routine) routine->Cancel();
    routine = std::make_shared<Engine::CancellationTokenSource>();
    TransitionEnumerator(FadeDuration, startAlpha, endAlpha, routine->Token()).Forget(*this);
}

Engine::Task<void> SceneTransitionController::TransitionEnumerator(float duration, float startAlpha, float endAlpha,
                                                                  Engine::CancellationToken token) {
    float elapsed = 0;
    while (elapsed < duration) {
        if (Engine::CanvasGroup* group = transitionImage.Get())
            group->alpha = startAlpha + Engine::Mathf::Clamp01(elapsed / duration) * (endAlpha - startAlpha);
        elapsed += Engine::Time::deltaTime();
        auto endOfFrame = Engine::WaitForEndOfFrame(token);
        co_await endOfFrame;
    }
    if (Engine::CanvasGroup* group = transitionImage.Get()) group->alpha = endAlpha;
}

} // namespace Tovane::BaseServices::SceneServices
