#pragma once
// Event<Args...>: handlers called in subscription order over a snapshot taken when the raise
// begins. A handler added during a raise first runs at the next raise; one disconnected during
// a raise still runs in it, unless its Subscription or its owner object was destroyed.
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/events/Subscription.h"

namespace Engine {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Subscription Subscribe(Handler handler) {
        auto slot = std::make_shared<Slot>();
        slot->handler = std::move(handler);
        Purge();
        slots.push_back(slot);
        return Subscription(slot);
    }

    // A handler that also stops once `owner` is destroyed; the subscription lives with the event.
    void Subscribe(const Object& owner, Handler handler) {
        auto slot = std::make_shared<Slot>();
        slot->handler = std::move(handler);
        slot->owner = owner.Life();
        Purge();
        slots.push_back(slot);
    }

    void Raise(Args... args) const {
        std::vector<std::shared_ptr<Slot>> snapshot;
        snapshot.reserve(slots.size());
        for (auto& slot : slots)
            if (slot->connected) snapshot.push_back(slot);
        for (auto& slot : snapshot) {
            if (!slot->alive) continue;
            if (slot->owner && slot->owner->object == nullptr) continue;
            slot->handler(args...);
        }
    }
    void operator()(Args... args) const { Raise(args...); }

    void Clear() {
        for (auto& s : slots) s->connected = false;
        slots.clear();
    }
    std::size_t HandlerCount() const {
        return static_cast<std::size_t>(std::count_if(slots.begin(), slots.end(), [](const auto& s) {
            return s->connected && (!s->owner || s->owner->object != nullptr);
        }));
    }

private:
    struct Slot : detail::SlotState {
        Handler handler;
        std::shared_ptr<ObjectLife> owner;
    };
    void Purge() {
        slots.erase(std::remove_if(slots.begin(), slots.end(),
                                   [](const auto& s) { return !s->connected || (s->owner && s->owner->object == nullptr); }),
                    slots.end());
    }
    // Raise works on a copy; disconnected slots are dropped lazily.
    mutable std::vector<std::shared_ptr<Slot>> slots;

    friend class EventAccess;
};

} // namespace Engine
