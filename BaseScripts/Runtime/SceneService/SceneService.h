#pragma once
// The scene service: performs the first scene load once all services exist, and loads scenes by
// their configs. (Unloading, the open-scene list and removeAllOtherScenes come with the
// presentation layer.)
#include <memory>

#include "BaseScripts/Runtime/BaseService.h"
#include "BaseScripts/Runtime/SceneService/ISceneService.h"
#include "BaseScripts/Runtime/Utilities/LifeToken.h"
#include "engine/events/Subscription.h"

namespace Tovane::BaseServices::SceneServices {

class SceneService : public BaseService, public ISceneService {
public:
    // Subscribes the first-scene routine to the locator's ready callback.
    explicit SceneService(SceneServiceSettings* settings);

    Engine::Event<const SceneConfig&>& OnSceneTransitionStarted() override { return onSceneTransitionStarted; }
    Engine::Event<const SceneConfig&>& OnSceneTransitionCompleted() override { return onSceneTransitionCompleted; }
    SceneServiceSettings* Settings() const override { return settings; }
    Engine::Task<void> LoadTovaneBaseScene() override { return LoadScene(settings->tovaneBaseSceneConfig, 0); }
    Engine::Task<void> LoadSplashScene() override { return LoadScene(settings->splashSceneConfig, 0); }
    Engine::Task<void> LoadMenuScene() override { return LoadScene(settings->menuSceneConfig, 0); }
    Engine::Task<void> LoadGameScene() override { return LoadScene(settings->gameSceneConfig, 0); }
    Engine::Task<void> LoadScene(std::shared_ptr<SceneConfig> sceneConfig, float delay) override;

    // The first scene: level 0 when the level settings ask for it and no level is completed yet,
    // else the test scene when the flag is on, else the first configured of splash, menu and game.
    Engine::Task<void> Initialize();

private:
    SceneServiceSettings* settings;
    Engine::Event<const SceneConfig&> onSceneTransitionStarted;
    Engine::Event<const SceneConfig&> onSceneTransitionCompleted;
    Engine::Subscription readySubscription;
    Utilities::LifeToken life;
};

} // namespace Tovane::BaseServices::SceneServices
