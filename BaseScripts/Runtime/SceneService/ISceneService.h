#pragma once
// Scene loads by build index, with transition-started and transition-completed callbacks that the
// fader uses.
#include <memory>

#include "BaseScripts/Runtime/SceneService/SceneServiceSettings.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"

namespace Tovane::BaseServices::SceneServices {

class ISceneService {
public:
    virtual ~ISceneService() = default;

    virtual Engine::Event<const SceneConfig&>& OnSceneTransitionStarted() = 0;
    virtual Engine::Event<const SceneConfig&>& OnSceneTransitionCompleted() = 0;
    virtual SceneServiceSettings* Settings() const = 0;
    virtual Engine::Task<void> LoadTovaneBaseScene() = 0;
    virtual Engine::Task<void> LoadSplashScene() = 0;
    virtual Engine::Task<void> LoadMenuScene() = 0;
    virtual Engine::Task<void> LoadGameScene() = 0;
    // A null config does nothing; failures are logged and the task still completes.
    virtual Engine::Task<void> LoadScene(std::shared_ptr<SceneConfig> sceneConfig, float delay) = 0;
};

} // namespace Tovane::BaseServices::SceneServices
