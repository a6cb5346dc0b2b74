#pragma once
// Base of everything that lives in a scene (game objects, components, scenes).
// An object's life record outlives it, so handles can tell that it is gone.
#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

class Object;

// Shared by an object and every handle to it; `object` turns null when the object is destroyed.
struct ObjectLife {
    Object* object = nullptr;
    bool destroyRequested = false;
};

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    std::string name;

    std::uint64_t GetInstanceID() const { return instanceId; }
    const std::shared_ptr<ObjectLife>& Life() const { return life; }
    // False once Destroy was asked for, even before the end of the frame removes the object.
    bool IsDestroyRequested() const { return life->destroyRequested; }

protected:
    Object();

private:
    friend class World;
    std::shared_ptr<ObjectLife> life;
    std::uint64_t instanceId;
};

// A weak, identity-comparing reference to a scene object: reads null once the object is destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : ptr(object) {
        if (object != nullptr) life = static_cast<const Object*>(object)->Life();
    }
    Handle(T& object) : Handle(&object) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(const Handle<U>& other) : life(other.RawLife()), ptr(other.RawPointer()) {}

    // Null once the object is destroyed; never dangles.
    T* Get() const { return (life && life->object != nullptr) ? ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // Dynamic cast to another type of the same object; null when it is not one.
    template <class U>
    Handle<U> As() const {
        T* p = Get();
        return Handle<U>(p != nullptr ? dynamic_cast<U*>(p) : nullptr);
    }

    const std::shared_ptr<ObjectLife>& RawLife() const { return life; }
    T* RawPointer() const { return ptr; }

    // Two handles are equal when they name the same object, or when both read null.
    template <class U>
    bool operator==(const Handle<U>& other) const {
        const void* a = Get() != nullptr ? static_cast<const void*>(life.get()) : nullptr;
        const void* b = other.Get() != nullptr ? static_cast<const void*>(other.RawLife().get()) : nullptr;
        return a == b;
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* other) const { return Get() == other; }

private:
    std::shared_ptr<ObjectLife> life;
    T* ptr = nullptr;
};

struct HandleHash {
    template <class T>
    std::size_t operator()(const Handle<T>& h) const { return std::hash<const void*>()(h.RawLife().get()); }
};

} // namespace Engine
