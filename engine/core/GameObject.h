#pragma once
// A named node of a scene: owns its components (the transform first) and takes part in the
// hierarchy through its transform. Created active, in the active scene or under a parent.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Engine {

class Component;
class Transform;
class Scene;

class GameObject : public Object {
public:
    ~GameObject() override;

    // Creates an active object with a plain transform, under `parent` (in its scene) or as a root of
    // the active scene. TTransform may be a derived transform (the UI's RectTransform).
    template <class TTransform = Transform>
    static GameObject& Create(const std::string& name, Transform* parent = nullptr);

    Transform& transform() const { return *transformPtr; }
    Scene* scene() const { return ownerScene; }

    bool activeSelf() const { return isActiveSelf; }
    bool activeInHierarchy() const;
    // Runs Awake/OnEnable or OnDisable of the affected components at once, parents first.
    void SetActive(bool value);

    int layer = 0;
    std::string tag = "Untagged";
    bool CompareTag(std::string_view t) const { return tag == t; }

    // Adds a component; Awake and OnEnable run at once when the object is active,
    // except inside a ConstructionScope, which runs them when the whole tree is built.
    template <class T, class... Args>
    T& AddComponent(Args&&... args);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Calls `visit(T&)` on each of GetComponents<T>() in order, without making the list: for walks
    // that look at every object each frame. `visit` must not add or remove components.
    template <class T, class Visit>
    void ForEachComponent(Visit&& visit) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Calls `call` on every component of this object that implements I (the stand-in for a
    // message sent by name); no receiver is required.
    template <class I>
    void SendMessage(const std::function<void(I&)>& call) const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

private:
    friend class World;
    friend class Transform;
    GameObject() = default;
    void AttachComponent(std::unique_ptr<Component> component, std::uint8_t stageMask, const ComponentType& type);
    static GameObject& CreateWith(const std::string& name, Transform* parent, std::unique_ptr<Transform> transform,
                                  std::uint8_t stageMask, const ComponentType& type);

    std::vector<std::unique_ptr<Component>> components;
    Transform* transformPtr = nullptr;
    Scene* ownerScene = nullptr;
    bool isActiveSelf = true;
};


template <class TTransform>
GameObject& GameObject::Create(const std::string& name, Transform* parent) {
    return CreateWith(name, parent, std::make_unique<TTransform>(), StageMaskOf<TTransform>(), ComponentType::Of<TTransform>());
}

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    AttachComponent(std::move(component), StageMaskOf<T>(), ComponentType::Of<T>());
    return ref;
}

template <class T>
T* GameObject::GetComponent() const {
    for (auto& c : components)
        if (!c->destroyed)
            if (auto* p = c->template As<T>()) return p;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components)
        if (!c->destroyed)
            if (auto* p = c->template As<T>()) out.push_back(p);
    return out;
}

template <class T, class Visit>
void GameObject::ForEachComponent(Visit&& visit) const {
    for (auto& c : components)
        if (!c->destroyed)
            if (auto* p = c->template As<T>()) visit(*p);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* p = GetComponent<T>()) return p;
    for (Transform* child : transformPtr->Children())
        if (auto* p = child->gameObject().template GetComponentInChildren<T>(includeInactive)) return p;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy()) return out;
    for (T* p : GetComponents<T>()) out.push_back(p);
    for (Transform* child : transformPtr->Children())
        for (T* p : child->gameObject().template GetComponentsInChildren<T>(includeInactive)) out.push_back(p);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (Transform* t = transformPtr; t != nullptr; t = t->parent())
        if (auto* p = t->gameObject().template GetComponent<T>()) return p;
    return nullptr;
}

template <class I>
void GameObject::SendMessage(const std::function<void(I&)>& call) const {
    std::vector<Handle<Component>> targets;
    for (auto& c : components)
        if (!c->destroyed && c->template As<I>() != nullptr) targets.emplace_back(c.get());
    for (auto& h : targets)
        if (Component* c = h.Get()) call(*c->template As<I>());
}

template <class T>
T* Component::GetComponent() const { return owner->GetComponent<T>(); }
template <class T>
T* Component::GetComponentInParent() const { return owner->GetComponentInParent<T>(); }
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner->GetComponentInChildren<T>(includeInactive);
}

} // namespace Engine
