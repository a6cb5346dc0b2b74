#pragma once
// A connection to an event. Destroying it disconnects the handler for good (it will not even run
// in a raise already under way); Disconnect() only removes it from later raises.
#include <memory>
#include <vector>

namespace Engine {

namespace detail {
struct SlotState {
    bool connected = true; // taking part in later raises
    bool alive = true;     // may still be called at all
};
} // namespace detail

class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<detail::SlotState> s) : slot(std::move(s)) {}
    Subscription(Subscription&& other) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Kill();
            slot = std::move(other.slot);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Kill(); }

    void Disconnect() {
        if (auto s = slot.lock()) s->connected = false;
        slot.reset();
    }
    bool IsConnected() const {
        auto s = slot.lock();
        return s && s->connected;
    }

private:
    void Kill() {
        if (auto s = slot.lock()) {
            s->connected = false;
            s->alive = false;
        }
        slot.reset();
    }
    std::weak_ptr<detail::SlotState> slot;
};

// Several subscriptions kept together, e.g. everything a component listens to.
class SubscriptionSet {
public:
    void Add(Subscription s) { items.push_back(std::move(s)); }
    SubscriptionSet& operator+=(Subscription s) {
        Add(std::move(s));
        return *this;
    }
    void Clear() { items.clear(); }
    std::size_t Count() const { return items.size(); }

private:
    std::vector<Subscription> items;
};

} // namespace Engine
