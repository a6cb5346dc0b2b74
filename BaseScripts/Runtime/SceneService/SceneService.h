#pragma once
// The scene service: performs the first scene load once all services exist, and loads and
// unloads scenes by their configs. It never changes the engine's active scene, so objects made
// at run time without a parent belong to the base scene.
#include <memory>
#include <string>

#include "BaseScripts/Runtime/BaseService.h"
#include "BaseScripts/Runtime/SceneService/ISceneService.h"
#include "engine/core/Component.h"
#include "engine/core/LifetimeToken.h"
#include "engine/events/Event.h"
#include "engine/events/Subscription.h"

namespace Engine {
class Scene;
}

namespace Tovane::BaseServices::LevelServices {
class ILevelService;
}

namespace Tovane::BaseServices::SceneServices {

class SceneService : public BaseService, public ISceneService {
public:
    // Subscribes the first-scene routine to `servicesReady`, the locator's ready callback, when
    // given. `owner` is the locator: its routines are bound to it, and its scene is the base scene.
    // The level service, which must outlive this one, starts the first level when asked to.
    SceneService(SceneServiceSettings* settings, LevelServices::ILevelService* levels, Engine::Component* owner,
                 Engine::Event<>* servicesReady);

    Engine::Event<const SceneConfig&>& OnSceneTransitionStarted() override { return onSceneTransitionStarted; }
    Engine::Event<const SceneConfig&>& OnSceneTransitionCompleted() override { return onSceneTransitionCompleted; }
    Engine::Event<const SceneConfig&>& OnSceneTransitionFailed() override { return onSceneTransitionFailed; }
    SceneServiceSettings* Settings() const override { return settings; }
    Engine::Task<void> LoadTovaneBaseScene() override { return LoadScene(settings->tovaneBaseSceneConfig, 0); }
    Engine::Task<void> LoadSplashScene() override { return LoadScene(settings->splashSceneConfig, 0); }
    Engine::Task<void> LoadMenuScene() override { return LoadScene(settings->menuSceneConfig, 0); }
    Engine::Task<void> LoadGameScene() override { return LoadScene(settings->gameSceneConfig, 0); }
    Engine::Task<void> LoadScene(std::shared_ptr<SceneConfig> sceneConfig, float delay) override;
    Engine::Task<void> RemoveScene(std::shared_ptr<SceneConfig> sceneConfig, float delay) override;
    std::vector<const SceneReference*> GetOpenScenes() const override;
    bool IsSceneActive(const std::shared_ptr<SceneConfig>& sceneConfig) const override;

    // The first scene: the scene named by the launch options' startScene when one is set (an
    // unknown name is logged and the usual choice follows); else level 0 when the level settings
    // ask for it and no level is completed yet; else the test scene when the flag is on; else the
    // first configured of splash, menu and game. A failed load is logged by LoadScene.
    Engine::Task<void> Initialize();

private:
    // The config whose scene reference has this name; the base scene's config is not offered.
    std::shared_ptr<SceneConfig> FindConfigByName(const std::string& sceneName) const;
    bool IsBaseScene(const Engine::Scene& scene) const;
    Engine::Task<void> LoadFirst(std::shared_ptr<SceneConfig> sceneConfig);

    SceneServiceSettings* settings;
    LevelServices::ILevelService* levels;
    Engine::Handle<Engine::Component> locator;
    Engine::Event<const SceneConfig&> onSceneTransitionStarted;
    Engine::Event<const SceneConfig&> onSceneTransitionCompleted;
    Engine::Event<const SceneConfig&> onSceneTransitionFailed;
    Engine::Subscription readySubscription;
    Engine::LifetimeToken life;
};

} // namespace Tovane::BaseServices::SceneServices
