#pragma once
// The live object registry behind the frame loop: components in creation order, pending
// starts, deferred destruction and delayed calls. One per Application; reached through it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

class Component;
class GameObject;
class Scene;
class Transform;

enum class FrameCallback { FixedUpdate, Update, LateUpdate };

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool Exists();

    // Objects and components.
    void RegisterObject(GameObject& go, Scene& scene);
    void RegisterComponent(Component& c);
    void ActivateComponent(Component& c); // Awake/OnEnable as the object's state asks
    void OnActiveChanged(GameObject& go);
    void OnEnabledChanged(Component& c, bool wasEnabled);

    void Destroy(Object* object, float delaySeconds = 0.0f);
    void DestroyImmediate(Object* object);
    // End of frame: runs due destruction, then frees what was destroyed.
    void FlushDestroyed();
    void RunDelayedDestroys();

    // Frame loop.
    void RunStarts();
    void RunCallbacks(FrameCallback which);
    void RunInvokes();

    // Construction scope: Awake/OnEnable wait until the outermost scope ends.
    void BeginConstruction();
    void EndConstruction();

    // Delayed calls.
    void ScheduleInvoke(Component& c, const std::string& method, double due, double repeat);
    void CancelInvoke(const Component& c, const std::string* method);
    bool IsInvoking(const Component& c, const std::string& method) const;

    // Scenes.
    Scene& CreateScene(const std::string& name, int buildIndex);
    void DestroyScene(Scene& scene);
    void MoveToScene(GameObject& root, Scene& scene);
    Scene& DontDestroyScene();
    Scene* ActiveScene() const { return activeScene; }
    void SetActiveScene(Scene* s) { activeScene = s; }
    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return scenes; }

    // Every live component, in creation order (entries of destroyed ones are null until compaction).
    const std::vector<Component*>& AllComponents() const { return components; }
    std::size_t LiveComponentCount() const;
    // Changes whenever a transform changes parent, sibling place or scene; with the version of
    // a component type (which changes when one of that concrete type is added or destroyed) it
    // tells what a component caches of its ancestors when to look again.
    std::uint64_t HierarchyVersion() const { return hierarchyVersion; }
    void HierarchyChanged() { ++hierarchyVersion; }
    std::uint64_t ComponentTypeVersion(int typeId) const {
        const auto i = static_cast<std::size_t>(typeId);
        return i < typeVersions.size() ? typeVersions[i] : 0;
    }
    void DestroyEverything();

    // Runs a lifecycle callback, logging what it throws.
    static void Call(Component& c, void (Component::*method)(), const char* what);

private:
    void DestroyNow(Object* object);
    void DestroyGameObjectTree(GameObject& go, bool runCallbacks);
    void RetireComponent(Component& c);
    void Compact();
    // Puts a component into, or takes it out of, the run list of each stage it overrides, as
    // its started, enabled-and-active and destroyed state now asks.
    void RefreshStages(Component& c);
    void FinishWalk(int stage);
    static bool EarlierCreated(const Component* a, const Component* b);

    // Per frame stage: the started, enabled, active, live components that override it, in
    // creation order. Changes made while a list is walked wait in `joined`/`stale` until the walk ends.
    struct StageList {
        std::vector<Component*> running;
        std::vector<Component*> joined;
        bool walking = false;
        bool stale = false;
    };
    StageList stages[3];

    std::vector<Component*> components;
    // The object trees and component lists of the activations under way, one a nesting level (an
    // OnEnable or OnDisable may switch other objects), kept so pooled objects switch without allocating.
    struct ActivationBuffers {
        std::vector<Handle<GameObject>> tree;
        std::vector<Handle<Component>> components;
    };
    std::vector<std::unique_ptr<ActivationBuffers>> activationBuffers;
    std::size_t activationDepth = 0;
    std::vector<Component*> pendingStart;
    std::vector<Component*> pendingAwake;
    int constructionDepth = 0;
    std::uint64_t nextOrder = 1;
    std::uint64_t hierarchyVersion = 1;
    std::vector<std::uint64_t> typeVersions; // by concrete component type id
    void ComponentSetChanged(const Component& c);
    std::vector<std::shared_ptr<ObjectLife>> destroyQueue;
    struct DelayedDestroy {
        std::shared_ptr<ObjectLife> life;
        double due;
    };
    std::vector<DelayedDestroy> delayedDestroys;
    std::vector<std::unique_ptr<Object>> graveyard;
    std::size_t deadEntries = 0;

    struct PendingInvoke {
        std::shared_ptr<ObjectLife> life;
        Component* component;
        std::string method;
        double due;
        double repeat;
        std::uint64_t sequence;
        bool cancelled = false;
    };
    std::vector<PendingInvoke> invokes;
    std::uint64_t invokeSequence = 0;

    std::vector<std::unique_ptr<Scene>> scenes;
    std::unique_ptr<Scene> dontDestroy;
    Scene* activeScene = nullptr;
};

// RAII construction scope.
class ConstructionScope {
public:
    ConstructionScope();
    ~ConstructionScope();
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;
};

// Destroys the object at the end of the frame (or after `delaySeconds` of game time);
// OnDisable and OnDestroy run then. Destroying a game object destroys its children.
void Destroy(Object* object, float delaySeconds = 0.0f);
// Destroys at once; handles read null on return. The memory is freed at the end of the frame.
void DestroyImmediate(Object* object);
// Moves a root object into the scene that survives scene loads.
void DontDestroyOnLoad(GameObject& go);

// Finds the first component of type T (active and enabled only, unless includeInactive).
template <class T>
T* FindObjectOfType(bool includeInactive = false);
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);

} // namespace Engine

#include "engine/core/GameObject.h"

namespace Engine {

template <class T>
T* FindObjectOfType(bool includeInactive) {
    for (Component* c : World::Current().AllComponents()) {
        if (c == nullptr || c->IsDestroyRequested()) continue;
        auto* p = c->template As<T>();
        if (p == nullptr) continue;
        if (!includeInactive && !c->isActiveAndEnabled()) continue;
        return p;
    }
    return nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (Component* c : World::Current().AllComponents()) {
        if (c == nullptr || c->IsDestroyRequested()) continue;
        auto* p = c->template As<T>();
        if (p == nullptr) continue;
        if (!includeInactive && !c->isActiveAndEnabled()) continue;
        out.push_back(p);
    }
    return out;
}

} // namespace Engine
