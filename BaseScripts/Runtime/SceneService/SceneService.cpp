#include "BaseScripts/Runtime/SceneService/SceneService.h"

#include "BaseScripts/Runtime/LevelService/ILevelService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/core/Log.h"
#include "engine/tasks/Awaitables.h"

namespace Tovane::BaseServices::SceneServices {

SceneService::SceneService(SceneServiceSettings* s) : settings(s) {
    TovaneServices* locator = TovaneServices::Instance();
    if (locator == nullptr) return;
    Engine::Handle<TovaneServices> owner(locator);
    readySubscription = locator->OnServicesReady().Subscribe([this, owner] {
        auto routine = Initialize();
        // Bound to the locator: the routine must not outlive the service it runs in.
        if (TovaneServices* live = owner.Get()) routine.Forget(*live);
        else routine.Forget();
    });
}

Engine::Task<void> SceneService::Initialize() {
    LevelServices::ILevelService* levels = TovaneServices::LevelService();
    if (levels != nullptr && levels->Settings() != nullptr && levels->Settings()->LoadLevelIfFirstLevelNotCompleted() &&
        levels->GetCurrentLevelIndex() == 0) {
        auto load = levels->LoadNextLevel();
        co_await load;
        co_return;
    }
    if (settings->loadTestScene) {
        auto load = LoadScene(settings->testSceneConfig, 0);
        co_await load;
        co_return;
    }
    if (settings->splashSceneConfig) {
        auto load = LoadSplashScene();
        co_await load;
    } else if (settings->menuSceneConfig) {
        auto load = LoadMenuScene();
        co_await load;
    } else if (settings->gameSceneConfig) {
        auto load = LoadGameScene();
        co_await load;
    }
}

Engine::Task<void> SceneService::LoadScene(std::shared_ptr<SceneConfig> sceneConfig, float delay) {
    if (!sceneConfig) co_return;
    const auto watch = life.Watch();
    try {
        onSceneTransitionStarted.Raise(*sceneConfig);
        if (delay != 0) {
            auto wait = Engine::DelaySeconds(delay);
            co_await wait;
        }
        auto load = Engine::SceneManager::LoadSceneAsync(sceneConfig->sceneReference.buildIndex, sceneConfig->loadMode);
        co_await load;
        if (!watch.IsAlive()) co_return;
        onSceneTransitionCompleted.Raise(*sceneConfig);
    } catch (const Engine::OperationCanceledException&) {
        throw;
    } catch (const std::exception& e) {
        Engine::Log::Error("[SceneService] Loading scene " + std::to_string(sceneConfig->sceneReference.buildIndex) +
                           " failed: " + e.what());
    }
}

} // namespace Tovane::BaseServices::SceneServices
