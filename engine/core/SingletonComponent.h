#pragma once
// The scene singleton: the newest instance of T takes the place, as it wakes or, for T that says
// SingletonSetIn::Start, as it starts. Instance() is a handle, so it reads null once that
// component is destroyed. A T that overrides Awake, Start or OnDestroy calls this base's first.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {

enum class SingletonSetIn { Awake, Start };

template <class T, SingletonSetIn SetIn = SingletonSetIn::Awake, class Base = Component>
class SingletonComponent : public Base {
public:
    // Null before the instance has taken its place, and after it is destroyed.
    static T* Instance() { return instance.Get(); }

    void Awake() override {
        if constexpr (SetIn == SingletonSetIn::Awake) instance = static_cast<T*>(this);
    }
    void Start() override {
        if constexpr (SetIn == SingletonSetIn::Start) instance = static_cast<T*>(this);
    }
    void OnDestroy() override {
        if (instance.Get() == static_cast<T*>(this)) instance = nullptr;
    }

protected:
    static inline Handle<T> instance;
};

} // namespace Engine
