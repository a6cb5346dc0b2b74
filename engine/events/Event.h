#pragma once
// Event<Args...>: handlers called in subscription order over a snapshot taken when the raise
// begins. A handler added during a raise first runs at the next raise; one disconnected during
// a raise still runs in it, unless its Subscription or its owner object was destroyed.
#include <algorithm>
#include <cstdint>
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
        Writable().push_back(slot);
        return Subscription(slot);
    }

    // A handler that also stops once `owner` is destroyed; the subscription lives with the event.
    void Subscribe(const Object& owner, Handler handler) {
        auto slot = std::make_shared<Slot>();
        slot->handler = std::move(handler);
        slot->owner = owner.Life();
        Purge();
        Writable().push_back(slot);
    }

    // Allocates nothing unless there are more than 64 handlers: the raise shares the handler
    // list (a change during the raise copies it) and notes which slots were connected at its start.
    void Raise(Args... args) const {
        if (!slots) return;
        std::shared_ptr<const SlotList> list = slots;
        const std::size_t n = list->size();
        ConnectedAtStart connected(n);
        for (std::size_t i = 0; i < n; ++i) connected.Set(i, (*list)[i]->connected);
        for (std::size_t i = 0; i < n; ++i) {
            if (!connected.Get(i)) continue;
            const Slot& slot = *(*list)[i];
            if (!slot.alive) continue;
            if (slot.owner && slot.owner->object == nullptr) continue;
            slot.handler(args...);
        }
    }
    void operator()(Args... args) const { Raise(args...); }

    void Clear() {
        if (!slots) return;
        for (auto& s : *slots) s->connected = false;
        slots.reset();
    }
    std::size_t HandlerCount() const {
        if (!slots) return 0;
        return static_cast<std::size_t>(std::count_if(slots->begin(), slots->end(), [](const auto& s) {
            return s->connected && (!s->owner || s->owner->object != nullptr);
        }));
    }

private:
    struct Slot : detail::SlotState {
        Handler handler;
        std::shared_ptr<ObjectLife> owner;
    };
    using SlotList = std::vector<std::shared_ptr<Slot>>;

    // One bit per slot: inline up to 64 slots, on the heap beyond.
    class ConnectedAtStart {
    public:
        explicit ConnectedAtStart(std::size_t n) {
            if (n > 64) heap.resize(n);
        }
        void Set(std::size_t i, bool value) {
            if (!heap.empty()) heap[i] = value;
            else if (value) bits |= std::uint64_t{1} << i;
        }
        bool Get(std::size_t i) const { return heap.empty() ? ((bits >> i) & 1u) != 0 : heap[i]; }

    private:
        std::uint64_t bits = 0;
        std::vector<bool> heap;
    };

    // The list to change: a raise under way keeps the old one, so it is copied first.
    SlotList& Writable() {
        if (!slots) slots = std::make_shared<SlotList>();
        else if (slots.use_count() > 1) slots = std::make_shared<SlotList>(*slots);
        return *slots;
    }
    void Purge() {
        if (!slots) return;
        auto dead = [](const auto& s) { return !s->connected || (s->owner && s->owner->object == nullptr); };
        if (std::none_of(slots->begin(), slots->end(), dead)) return;
        SlotList& list = Writable();
        list.erase(std::remove_if(list.begin(), list.end(), dead), list.end());
    }
    // Disconnected slots are dropped lazily, at the next Subscribe.
    std::shared_ptr<SlotList> slots;
};

} // namespace Engine
