#pragma once
// Base of every behaviour attached to a game object. The frame loop calls the lifecycle
// methods in creation order; exceptions thrown by them are logged and the frame goes on.
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"

namespace Engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *owner; }
    Transform& transform() const;

    bool enabled() const { return isEnabled; }
    // Runs OnEnable/OnDisable at once when the object is active (and Awake first if it never ran).
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;

    // This component as a T (a base, an interface or itself), or null; no RTTI once the pair of
    // types has been seen.
    template <class T>
    T* As() const {
        auto* self = const_cast<Component*>(this);
        return type != nullptr ? type->Cast<T>(self) : dynamic_cast<T*>(self);
    }
    // Its place in creation order (unique, increasing): the tie-break of every ordered walk.
    std::uint64_t CreationOrder() const { return creationOrder; }
    // The concrete type's small integer id (-1 before the component is attached).
    int TypeId() const { return type != nullptr ? type->id() : -1; }

    // Demangled class name, for logs.
    std::string TypeName() const;

    // Delayed calls by name: an operation registered under a name can be called later
    // in game time. A call pending on a destroyed component is dropped.
    void RegisterInvokable(const std::string& method, std::function<void()> call);
    void Invoke(const std::string& method, float seconds);
    void InvokeRepeating(const std::string& method, float seconds, float repeatRate);
    void CancelInvoke(const std::string& method);
    void CancelInvoke();
    bool IsInvoking(const std::string& method) const;

    // Lifecycle, in the order the frame runs them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class World;
    GameObject* owner = nullptr;
    const ComponentType* type = nullptr;
    bool isEnabled = true;
    bool awoken = false;
    bool started = false;
    bool enableCalled = false; // OnEnable ran and OnDisable has not since
    bool destroyed = false;
    std::uint8_t stageMask = 0xff;   // frame stages the concrete type overrides (all when unknown)
    std::uint8_t stagesListed = 0;   // stages whose run list holds this component
    std::uint64_t creationOrder = 0;
    std::map<std::string, std::function<void()>> invokables;
};

// The frame stages (bit per FrameCallback) that T overrides, found once per type from the
// declared members; a stage whose override cannot be seen (private, overloaded) counts as overridden.
template <class T>
constexpr std::uint8_t StageMaskOf() {
    std::uint8_t mask = 0;
    if constexpr (!requires { &T::FixedUpdate; }) mask |= 1;
    else if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) mask |= 1;
    if constexpr (!requires { &T::Update; }) mask |= 2;
    else if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) mask |= 2;
    if constexpr (!requires { &T::LateUpdate; }) mask |= 4;
    else if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) mask |= 4;
    return mask;
}

// Demangles a type name; used by logs and Component::TypeName.
std::string DemangleTypeName(const char* mangled);

} // namespace Engine
// Template members of Component are defined in GameObject.h.
