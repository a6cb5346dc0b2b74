#pragma once
// Scenes by build index: a registry of builders, loads and unloads as awaitable operations in
// single or additive mode, the open-scene list and the loaded and unloaded events.
#include <functional>
#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "engine/tasks/Task.h"

namespace Engine {

class Scene;

enum class LoadSceneMode { Single, Additive };

struct SceneDefinition {
    int buildIndex = -1;
    std::string name;
    std::function<void(Scene&)> build;
};

class SceneManager {
public:
    // Registers (or replaces) the builder of a scene.
    static void Register(int buildIndex, const std::string& name, std::function<void(Scene&)> build);
    static const SceneDefinition* FindDefinition(int buildIndex);
    static const SceneDefinition* FindDefinition(const std::string& name);
    static int sceneCountInBuildSettings();
    // The registered scene names, in build-index order.
    static std::vector<std::string> RegisteredNames();

    // Loads now, raising sceneLoaded before returning (the application's first scene).
    static Scene* LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads at the next task stage; completes once the scene's objects are awake and sceneLoaded
    // has been raised. An unknown index is logged and completes with nothing loaded.
    static Task<void> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static Task<void> LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Destroys the scene's objects at the next task stage and raises sceneUnloaded.
    static Task<void> UnloadSceneAsync(int buildIndex);

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static int sceneCount();
    static Scene* GetSceneAt(int index);
    static Scene* GetSceneByBuildIndex(int buildIndex);
    static Scene* GetSceneByName(const std::string& name);

    static Event<Scene&, LoadSceneMode>& sceneLoaded();
    static Event<Scene&>& sceneUnloaded();

    struct State {
        std::vector<SceneDefinition> definitions;
        Event<Scene&, LoadSceneMode> loaded;
        Event<Scene&> unloaded;
    };

private:
    static State& S();
    static Scene* LoadNow(const SceneDefinition& def, LoadSceneMode mode);
};

} // namespace Engine
