#pragma once
// The engine state that lives as long as one Application: module systems and registries. Each
// kind of state has a fixed slot; it is made on first use and all are destroyed together, in
// reverse slot order, when the Application ends, so two Applications never share any of it.
#include <array>
#include <memory>
#include <vector>

namespace Engine {

// Slots in creation-rank order: later slots may use earlier ones while they are destroyed.
enum class ContextSlot {
    Clock,
    RandomStreams,
    Screen,
    Input,
    Gestures,
    GestureEvents,
    NavMesh,
    PhysicsSettings,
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
    Prefabs,
    SpriteRegistry,
    AnimatorControllers,
    Preferences,
    Device,
    ApplicationInfo,
    LinkOpener,
    Analytics,
    CloudBackends,
    AudioMixerGroups,
    LayerNames,
    Drawables,
    Count
};

// A type names its fixed engine slot as `static constexpr ContextSlot Slot`; state of the layers
// above the engine (the services, the game) has none and is kept in the order it was made.
template <class T>
concept HasContextSlot = requires { T::Slot; };

class EngineContext {
public:
    EngineContext() = default;
    ~EngineContext() { DestroyAll(); }
    EngineContext(const EngineContext&) = delete;
    EngineContext& operator=(const EngineContext&) = delete;

    // The running Application's context; code running outside any Application (tools, plain
    // unit tests) gets a detached one that lasts for the process.
    static EngineContext& Current();

    // The state in T's slot, or T's place among the upper layers' state, made on first use
    // (main thread only).
    template <class T>
    T& Get() {
        if constexpr (HasContextSlot<T>) {
            auto& slot = slots[static_cast<std::size_t>(T::Slot)];
            if (!slot) slot = MakeHolder<T>();
            return *static_cast<T*>(slot.object);
        } else {
            if (T* found = Find<T>()) return *found;
            Holder holder = MakeHolder<T>();
            layered.push_back({&Key<T>::id, holder});
            return *static_cast<T*>(holder.object);
        }
    }
    template <class T>
    T* Find() const {
        if constexpr (HasContextSlot<T>) {
            return static_cast<T*>(slots[static_cast<std::size_t>(T::Slot)].object);
        } else {
            for (const Layered& entry : layered)
                if (entry.key == &Key<T>::id) return static_cast<T*>(entry.holder.object);
            return nullptr;
        }
    }

    // Destroys the upper layers' state, newest first, then every slot, last first; state made
    // again meanwhile (by a destructor) goes too.
    void DestroyAll();

private:
    struct Holder {
        void* object = nullptr;
        void (*destroy)(void*) = nullptr;
        explicit operator bool() const { return object != nullptr; }
    };
    struct Layered {
        const void* key = nullptr;
        Holder holder;
    };
    // One address per type identifies its state among the upper layers'.
    template <class T>
    struct Key {
        static constexpr char id = 0;
    };
    template <class T>
    static Holder MakeHolder() {
        return Holder{new T(), [](void* p) { delete static_cast<T*>(p); }};
    }
    bool DestroyLayered();

    std::array<Holder, static_cast<std::size_t>(ContextSlot::Count)> slots{};
    std::vector<Layered> layered;
};

} // namespace Engine
