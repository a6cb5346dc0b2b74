#pragma once
// Delivers an event to the handlers of one object, or of the nearest object up the hierarchy
// that has one. A handler that throws is logged ("Exception in Type.Event on 'name': what")
// and the others still run.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace Engine {

class ExecuteEvents {
public:
    // Calls `call` on every active, enabled component of `go` implementing I; true if any.
    template <class I>
    static bool Execute(GameObject* go, const char* eventName, const std::function<void(I&)>& call);
    // The nearest object from `go` upwards with an active, enabled I; null when none.
    template <class I>
    static GameObject* GetEventHandler(GameObject* go);
    // Executes on GetEventHandler<I>(go); returns the object that handled it, or null.
    template <class I>
    static GameObject* ExecuteHierarchy(GameObject* go, const char* eventName, const std::function<void(I&)>& call);

    template <class I>
    static bool CanHandle(const GameObject& go);

private:
    static void LogException(const Component& c, const char* eventName, const char* what);
};

template <class I>
bool ExecuteEvents::CanHandle(const GameObject& go) {
    for (auto& c : go.Components())
        if (!c->IsDestroyRequested() && c->isActiveAndEnabled() && c->template As<I>() != nullptr) return true;
    return false;
}

template <class I>
bool ExecuteEvents::Execute(GameObject* go, const char* eventName, const std::function<void(I&)>& call) {
    if (go == nullptr) return false;
    std::vector<Handle<Component>> targets;
    for (auto& c : go->Components())
        if (!c->IsDestroyRequested() && c->isActiveAndEnabled() && c->template As<I>() != nullptr) targets.emplace_back(c.get());
    for (auto& h : targets) {
        Component* c = h.Get();
        if (c == nullptr || !c->isActiveAndEnabled()) continue;
        try {
            call(*c->template As<I>());
        } catch (const std::exception& e) {
            LogException(*c, eventName, e.what());
        }
    }
    return !targets.empty();
}

template <class I>
GameObject* ExecuteEvents::GetEventHandler(GameObject* go) {
    for (Transform* t = go != nullptr ? &go->transform() : nullptr; t != nullptr; t = t->parent())
        if (CanHandle<I>(t->gameObject())) return &t->gameObject();
    return nullptr;
}

template <class I>
GameObject* ExecuteEvents::ExecuteHierarchy(GameObject* go, const char* eventName, const std::function<void(I&)>& call) {
    GameObject* handler = GetEventHandler<I>(go);
    if (handler != nullptr) Execute<I>(handler, eventName, call);
    return handler;
}

} // namespace Engine
