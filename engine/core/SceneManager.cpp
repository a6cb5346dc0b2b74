#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/tasks/Awaitables.h"

namespace Engine {

SceneManager::State& SceneManager::S() { return Application::Current()->sceneState(); }

void SceneManager::Register(int buildIndex, const std::string& name, std::function<void(Scene&)> build) {
    auto& defs = S().definitions;
    for (auto& d : defs)
        if (d.buildIndex == buildIndex) {
            d = {buildIndex, name, std::move(build)};
            return;
        }
    defs.push_back({buildIndex, name, std::move(build)});
    std::sort(defs.begin(), defs.end(), [](const auto& a, const auto& b) { return a.buildIndex < b.buildIndex; });
}

const SceneDefinition* SceneManager::FindDefinition(int buildIndex) {
    for (auto& d : S().definitions)
        if (d.buildIndex == buildIndex) return &d;
    return nullptr;
}

const SceneDefinition* SceneManager::FindDefinition(const std::string& name) {
    for (auto& d : S().definitions)
        if (d.name == name) return &d;
    return nullptr;
}

std::vector<std::string> SceneManager::RegisteredNames() {
    std::vector<const SceneDefinition*> sorted;
    for (const auto& d : S().definitions) sorted.push_back(&d);
    std::sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->buildIndex < b->buildIndex; });
    std::vector<std::string> names;
    for (const auto* d : sorted) names.push_back(d->name);
    return names;
}

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(S().definitions.size()); }

Scene* SceneManager::LoadNow(const SceneDefinition& def, LoadSceneMode mode) {
    World& world = World::Current();
    if (mode == LoadSceneMode::Single) {
        std::vector<Scene*> open;
        for (auto& s : world.Scenes()) open.push_back(s.get());
        for (Scene* s : open) {
            world.DestroyScene(*s);
            S().unloaded.Raise(*s);
        }
    }
    Scene* previousActive = world.ActiveScene();
    Scene& scene = world.CreateScene(def.name, def.buildIndex);
    world.SetActiveScene(&scene);
    {
        ConstructionScope scope;
        if (def.build) {
            try {
                def.build(scene);
            } catch (const std::exception& e) {
                Log::Error("Exception while building scene '" + def.name + "': " + e.what());
            }
        }
    }
    if (mode == LoadSceneMode::Additive && previousActive != nullptr) world.SetActiveScene(previousActive);
    Handle<Scene> handle(&scene);
    S().loaded.Raise(scene, mode);
    return handle.Get();
}

Scene* SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    const SceneDefinition* def = FindDefinition(buildIndex);
    if (def == nullptr) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded because it has not been added to the build settings.");
        return nullptr;
    }
    return LoadNow(*def, mode);
}

Task<void> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    const SceneDefinition* def = FindDefinition(buildIndex);
    if (def == nullptr) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded because it has not been added to the build settings.");
        co_return;
    }
    SceneDefinition copy = *def;
    co_await Yield();
    LoadNow(copy, mode);
}

Task<void> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    const SceneDefinition* def = FindDefinition(name);
    if (def == nullptr) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been added to the build settings.");
        return CompletedTask();
    }
    return LoadSceneAsync(def->buildIndex, mode);
}

Task<void> SceneManager::UnloadSceneAsync(int buildIndex) {
    co_await Yield();
    Scene* scene = GetSceneByBuildIndex(buildIndex);
    if (scene == nullptr) {
        Log::Error("Scene to unload is invalid (build index " + std::to_string(buildIndex) + ").");
        co_return;
    }
    World::Current().DestroyScene(*scene);
    S().unloaded.Raise(*scene);
}

Scene* SceneManager::GetActiveScene() { return World::Current().ActiveScene(); }

bool SceneManager::SetActiveScene(Scene* scene) {
    if (scene == nullptr || !scene->isLoaded() || scene->buildIndex() < 0) return false;
    World::Current().SetActiveScene(scene);
    return true;
}

int SceneManager::sceneCount() { return static_cast<int>(World::Current().Scenes().size()); }

Scene* SceneManager::GetSceneAt(int index) {
    auto& scenes = World::Current().Scenes();
    if (index < 0 || index >= static_cast<int>(scenes.size())) return nullptr;
    return scenes[static_cast<std::size_t>(index)].get();
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) {
    for (auto& s : World::Current().Scenes())
        if (s->buildIndex() == buildIndex) return s.get();
    return nullptr;
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
    for (auto& s : World::Current().Scenes())
        if (s->name == name) return s.get();
    return nullptr;
}

Event<Scene&, LoadSceneMode>& SceneManager::sceneLoaded() { return S().loaded; }
Event<Scene&>& SceneManager::sceneUnloaded() { return S().unloaded; }

} // namespace Engine
