#pragma once
// The engine state that lives as long as one Application: module systems and registries. Each
// kind of state has a fixed slot; it is made on first use and all are destroyed together, in
// reverse slot order, when the Application ends, so two Applications never share any of it.
#include <array>
#include <memory>

namespace Engine {

// Slots in creation-rank order: later slots may use earlier ones while they are destroyed.
enum class ContextSlot {
    Screen,
    Input,
    Gestures,
    NavMesh,
    PhysicsSystem,
    NavSystem,
    AudioSystem,
    Cameras,
    CameraSystem,
    TweenManager,
    TextMeasurer,
    SpriteMetrics,
    Canvases,
    LayoutRebuilder,
    EventSystem,
    Drawables,
    Count
};

class EngineContext {
public:
    EngineContext() = default;
    ~EngineContext() { DestroyAll(); }
    EngineContext(const EngineContext&) = delete;
    EngineContext& operator=(const EngineContext&) = delete;

    // The running Application's context; code running outside any Application (tools, plain
    // unit tests) gets a detached one that lasts for the process.
    static EngineContext& Current();

    // The state in T's slot (T names it as `static constexpr ContextSlot Slot`), made on first use.
    template <class T>
    T& Get() {
        auto& slot = slots[static_cast<std::size_t>(T::Slot)];
        if (!slot) slot = Holder{new T(), [](void* p) { delete static_cast<T*>(p); }};
        return *static_cast<T*>(slot.object);
    }
    template <class T>
    T* Find() const {
        return static_cast<T*>(slots[static_cast<std::size_t>(T::Slot)].object);
    }

    // Destroys every slot, last first; a slot made again meanwhile (by a destructor) goes too.
    void DestroyAll();

private:
    struct Holder {
        void* object = nullptr;
        void (*destroy)(void*) = nullptr;
        explicit operator bool() const { return object != nullptr; }
    };
    std::array<Holder, static_cast<std::size_t>(ContextSlot::Count)> slots{};
};

} // namespace Engine
