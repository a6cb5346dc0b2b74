#pragma once
// Scene loads and unloads by build index, as scene configs describe them, with callbacks when a
// transition starts, completes or fails; the transition fader listens to them. The base scene is
// never unloaded.
#include <memory>
#include <vector>

#include "BaseScripts/Runtime/SceneService/SceneServiceSettings.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"

namespace Tovane::BaseServices::SceneServices {

class ISceneService {
public:
    virtual ~ISceneService() = default;

    virtual Engine::Event<const SceneConfig&>& OnSceneTransitionStarted() = 0;
    virtual Engine::Event<const SceneConfig&>& OnSceneTransitionCompleted() = 0;
    // Raised, in place of OnSceneTransitionCompleted, when a load fails.
    virtual Engine::Event<const SceneConfig&>& OnSceneTransitionFailed() = 0;
    virtual SceneServiceSettings* Settings() const = 0;

    // LoadScene of the settings' base, splash, menu or game config with no delay.
    virtual Engine::Task<void> LoadTovaneBaseScene() = 0;
    virtual Engine::Task<void> LoadSplashScene() = 0;
    virtual Engine::Task<void> LoadMenuScene() = 0;
    virtual Engine::Task<void> LoadGameScene() = 0;
    // Raises OnSceneTransitionStarted, waits `delay` seconds of game time, unloads every other open
    // scene but the base scene when the config asks, loads the config's scene and raises
    // OnSceneTransitionCompleted. A failure is logged, raises OnSceneTransitionFailed and faults the
    // task. A null config does nothing.
    virtual Engine::Task<void> LoadScene(std::shared_ptr<SceneConfig> sceneConfig, float delay) = 0;
    // Unloads the config's scene after `delay` seconds of game time; nothing when it is not open.
    // A failure is logged and faults the task.
    virtual Engine::Task<void> RemoveScene(std::shared_ptr<SceneConfig> sceneConfig, float delay) = 0;
    // The open scenes in the engine's order, each as the reference of the listed config with its
    // build index; null for an open scene that sceneConfigs does not list.
    virtual std::vector<const SceneReference*> GetOpenScenes() const = 0;
    // Open (not the engine's active scene): a listed open scene has the config's build index.
    virtual bool IsSceneActive(const std::shared_ptr<SceneConfig>& sceneConfig) const = 0;
};

} // namespace Tovane::BaseServices::SceneServices
