#pragma once
// A control's event (a button's onClick, a slider's onValueChanged): an ordered list of
// listeners called on Invoke over a snapshot, as engine events are. A listener added with an
// owner stops being called once the owner is destroyed.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    UIEvent() = default;
    UIEvent(const UIEvent&) = delete;
    UIEvent& operator=(const UIEvent&) = delete;

    void AddListener(Listener listener) { Add(std::move(listener), nullptr); }
    void AddListener(const Object& owner, Listener listener) { Add(std::move(listener), &owner); }
    // Listeners already in a raise under way still run in it.
    void RemoveAllListeners() { listeners.clear(); }
    std::size_t ListenerCount() const { return listeners.size(); }

    // Exceptions from a listener propagate to the caller (the event system logs them).
    void Invoke(Args... args) const {
        auto snapshot = listeners;
        for (auto& l : snapshot) {
            if (l->hasOwner && l->owner->object == nullptr) continue;
            l->call(args...);
        }
    }

private:
    struct Entry {
        Listener call;
        std::shared_ptr<ObjectLife> owner;
        bool hasOwner = false;
    };
    void Add(Listener listener, const Object* owner) {
        auto e = std::make_shared<Entry>();
        e->call = std::move(listener);
        if (owner != nullptr) {
            e->owner = owner->Life();
            e->hasOwner = true;
        }
        listeners.push_back(std::move(e));
    }
    std::vector<std::shared_ptr<Entry>> listeners;
};

} // namespace Engine
