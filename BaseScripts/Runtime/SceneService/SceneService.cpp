#include "BaseScripts/Runtime/SceneService/SceneService.h"

#include <stdexcept>
#include <vector>

#include "BaseScripts/Runtime/LevelService/ILevelService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/WhenAll.h"

namespace Tovane::BaseServices::SceneServices {

namespace {

std::string Describe(const SceneConfig& config) {
    const SceneReference& reference = config.sceneReference;
    std::string text = "scene " + std::to_string(reference.buildIndex);
    if (!reference.name.empty()) text += " ('" + reference.name + "')";
    return text;
}

} // namespace

SceneService::SceneService(SceneServiceSettings* s, LevelServices::ILevelService* levelService, Engine::Component* owner,
                           Engine::Event<>* servicesReady)
    : settings(s), levels(levelService), locator(owner) {
    if (servicesReady == nullptr) return;
    readySubscription = servicesReady->Subscribe([this] {
        auto routine = Initialize();
        // Bound to the locator: the routine must not outlive the service it runs in.
        if (Engine::Component* live = locator.Get()) routine.Forget(*live);
        else routine.Forget();
    });
}

std::shared_ptr<SceneConfig> SceneService::FindConfigByName(const std::string& sceneName) const {
    std::vector<std::shared_ptr<SceneConfig>> candidates = {settings->testSceneConfig, settings->splashSceneConfig,
                                                            settings->menuSceneConfig, settings->gameSceneConfig};
    candidates.insert(candidates.end(), settings->sceneConfigs.begin(), settings->sceneConfigs.end());
    const int baseIndex = settings->tovaneBaseSceneConfig ? settings->tovaneBaseSceneConfig->sceneReference.buildIndex : -1;
    for (const auto& config : candidates)
        if (config && config->sceneReference.name == sceneName && config->sceneReference.buildIndex != baseIndex) return config;
    return nullptr;
}

Engine::Task<void> SceneService::LoadFirst(std::shared_ptr<SceneConfig> sceneConfig) {
    try {
        auto load = LoadScene(std::move(sceneConfig), 0);
        co_await load;
    } catch (const Engine::OperationCanceledException&) {
        throw;
    } catch (const std::exception&) {
        // LoadScene has logged it; the game stays on the base scene.
    }
}

Engine::Task<void> SceneService::Initialize() {
    if (const std::string& start = Engine::LaunchOptions::startScene; !start.empty()) {
        if (auto config = FindConfigByName(start)) {
            auto additive = std::make_shared<SceneConfig>(*config);
            additive->loadMode = Engine::LoadSceneMode::Additive;
            auto load = LoadFirst(std::move(additive));
            co_await load;
            co_return;
        }
        Engine::Log::Error("[SceneService] No scene config names the start scene '" + start +
                           "'; the usual first scene is loaded instead");
    }
    if (levels != nullptr && levels->Settings() != nullptr && levels->Settings()->LoadLevelIfFirstLevelNotCompleted() &&
        levels->GetCurrentLevelIndex() == 0) {
        auto load = levels->LoadNextLevel();
        co_await load;
        co_return;
    }
    if (settings->loadTestScene) {
        auto load = LoadFirst(settings->testSceneConfig);
        co_await load;
        co_return;
    }
    std::shared_ptr<SceneConfig> first = settings->splashSceneConfig;
    if (!first) first = settings->menuSceneConfig;
    if (!first) first = settings->gameSceneConfig;
    if (first) {
        auto load = LoadFirst(std::move(first));
        co_await load;
    }
}

bool SceneService::IsBaseScene(const Engine::Scene& scene) const {
    if (settings->tovaneBaseSceneConfig && scene.buildIndex() == settings->tovaneBaseSceneConfig->sceneReference.buildIndex)
        return true;
    // The scene that carries the locator is the base scene, whatever the settings say.
    const Engine::Component* owner = locator.Get();
    return owner != nullptr && owner->gameObject().scene() == &scene;
}

Engine::Task<void> SceneService::LoadScene(std::shared_ptr<SceneConfig> sceneConfig, float delay) {
    if (!sceneConfig) co_return;
    const auto watch = life.Watch();
    // The scenes open now, by the engine's own list: one that no config lists is unloaded too.
    std::vector<Engine::Handle<Engine::Scene>> openScenes;
    for (int i = 0; i < Engine::SceneManager::sceneCount(); ++i) openScenes.emplace_back(Engine::SceneManager::GetSceneAt(i));
    std::exception_ptr failure;
    try {
        onSceneTransitionStarted.Raise(*sceneConfig);
        if (delay != 0) {
            auto wait = Engine::DelaySeconds(delay);
            co_await wait;
            if (!watch.IsAlive()) co_return;
        }
        if (sceneConfig->removeAllOtherScenes) {
            std::vector<Engine::Task<void>> unloads;
            for (const auto& scene : openScenes)
                if (scene && !IsBaseScene(*scene)) unloads.push_back(Engine::SceneManager::UnloadSceneAsync(scene->buildIndex()));
            auto all = Engine::WhenAll(std::move(unloads));
            co_await all;
            if (!watch.IsAlive()) co_return;
        }
        const int buildIndex = sceneConfig->sceneReference.buildIndex;
        if (Engine::SceneManager::FindDefinition(buildIndex) == nullptr)
            throw std::runtime_error("no scene with build index " + std::to_string(buildIndex) + " is in the build");
        auto load = Engine::SceneManager::LoadSceneAsync(buildIndex, sceneConfig->loadMode);
        co_await load;
        if (!watch.IsAlive()) co_return;
        if (Engine::SceneManager::GetSceneByBuildIndex(buildIndex) == nullptr)
            throw std::runtime_error("the scene is not open after its load");
    } catch (const Engine::OperationCanceledException&) {
        throw;
    } catch (const std::exception& e) {
        Engine::Log::Error("[SceneService] Loading " + Describe(*sceneConfig) + " failed: " + e.what());
        failure = std::current_exception();
    }
    if (failure) {
        if (watch.IsAlive()) onSceneTransitionFailed.Raise(*sceneConfig);
        std::rethrow_exception(failure);
    }
    onSceneTransitionCompleted.Raise(*sceneConfig);
}

Engine::Task<void> SceneService::RemoveScene(std::shared_ptr<SceneConfig> sceneConfig, float delay) {
    if (!sceneConfig || !IsSceneActive(sceneConfig)) co_return;
    const auto watch = life.Watch();
    try {
        if (delay != 0) {
            auto wait = Engine::DelaySeconds(delay);
            co_await wait;
            if (!watch.IsAlive()) co_return;
        }
        const int buildIndex = sceneConfig->sceneReference.buildIndex;
        if (Engine::SceneManager::GetSceneByBuildIndex(buildIndex) == nullptr)
            throw std::runtime_error("the scene is no longer open");
        auto unload = Engine::SceneManager::UnloadSceneAsync(buildIndex);
        co_await unload;
    } catch (const Engine::OperationCanceledException&) {
        throw;
    } catch (const std::exception& e) {
        Engine::Log::Error("[SceneService] Unloading " + Describe(*sceneConfig) + " failed: " + e.what());
        throw;
    }
}

std::vector<const SceneReference*> SceneService::GetOpenScenes() const {
    std::vector<const SceneReference*> open;
    for (int i = 0; i < Engine::SceneManager::sceneCount(); ++i)
        if (const Engine::Scene* scene = Engine::SceneManager::GetSceneAt(i))
            open.push_back(settings->GetSceneReferenceByBuildIndex(scene->buildIndex()));
    return open;
}

bool SceneService::IsSceneActive(const std::shared_ptr<SceneConfig>& sceneConfig) const {
    if (!sceneConfig) return false;
    for (const SceneReference* reference : GetOpenScenes())
        if (reference != nullptr && reference->buildIndex == sceneConfig->sceneReference.buildIndex) return true;
    return false;
}

} // namespace Tovane::BaseServices::SceneServices
