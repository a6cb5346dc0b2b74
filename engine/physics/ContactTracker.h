#pragma once
// The pairs of colliders that touch, kept from one physics step to the next, and the enter, stay
// and exit events their changes raise; shared by the 3D and 2D worlds through a traits type that
// knows their shapes and handler interfaces.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/tasks/Task.h"

namespace Engine {

enum class ContactPhase { Enter, Stay, Exit };

// Pairs are keyed by the creation serials of their colliders (lower first) and events go out in
// key order, the lower collider's object first. Handlers may disable or destroy anything: each
// event is checked against the live pair set and the colliders' handles before it is sent, and a
// collider that leaves (Retire) settles its own exits at once.
template <class Traits>
class ContactTracker {
public:
    using ColliderType = typename Traits::ColliderType;
    using Shape = typename Traits::Shape;
    using Point = typename Traits::Point;

    // Finds the touching pairs among `colliders` (in creation order) and raises the events.
    void Step(const std::vector<ColliderType*>& colliders);
    // A collider stops taking part (disabled or being destroyed): its pairs end now, with exits to
    // the sides that heard the enter, except to an object that is being destroyed.
    void Retire(ColliderType& collider);
    // Drops a collider's pairs without events (application teardown).
    void Forget(const ColliderType& collider);
    std::size_t PairCount() const { return active.size(); }

private:
    struct Key {
        std::uint64_t first = 0, second = 0;
        bool trigger = false;
        auto operator<=>(const Key&) const = default;
    };
    struct Pair {
        Key key;
        Handle<ColliderType> first, second;
        Point contact{};
        bool told[2] = {false, false}; // the side heard the enter
    };
    struct Pending {
        ContactPhase phase;
        Key key;
        Handle<ColliderType> first, second;
        Point contact{};
        bool done[2] = {false, false};
    };
    struct Entry {
        ColliderType* collider;
        Shape shape;
        const GameObject* object;
        const void* body;
        std::uint64_t serial;
        bool trigger;
    };

    void FindPairs(const std::vector<ColliderType*>& colliders, std::vector<Pair>& found) const;
    void Deliver(Pending& event);
    Pair* Find(const Key& key);
    // Being destroyed, or in a scene that is being unloaded: such objects hear nothing more.
    static bool Leaving(const ColliderType& c) {
        const GameObject& go = c.gameObject();
        return c.IsDestroyRequested() || go.IsDestroyRequested() || go.scene() == nullptr || !go.scene()->isLoaded();
    }
    // Calls the handlers of self's object; an enter or stay (`live` set) stops once its pair has ended.
    void Send(ContactPhase phase, bool trigger, ColliderType& self, ColliderType& other, const Point* contact,
              const Key* live);

    std::vector<Pair> active; // sorted by key
    std::vector<Pending> pending;
    mutable std::vector<Entry> scratchEntries;
    mutable std::vector<std::size_t> scratchOrder, scratchOpen;
    std::vector<Pair> scratchFound, scratchNext;
};

template <class Traits>
void ContactTracker<Traits>::FindPairs(const std::vector<ColliderType*>& colliders, std::vector<Pair>& found) const {
    // Scratch kept between steps so a step allocates nothing once the buffers have grown.
    std::vector<Entry>& entries = scratchEntries;
    // Filled in place: a whole entry built aside and copied in costs more than the fields.
    entries.resize(colliders.size());
    for (std::size_t k = 0; k < colliders.size(); ++k) {
        ColliderType* c = colliders[k];
        Entry& e = entries[k];
        e.collider = c;
        e.shape = Traits::ShapeOf(*c);
        e.object = &c->gameObject();
        e.body = Traits::Body(*c);
        e.serial = c->CreationSerial();
        e.trigger = c->isTrigger;
    }
    // Sort and sweep along x: only colliders whose x ranges meet are tested further.
    std::vector<std::size_t>& order = scratchOrder;
    order.resize(entries.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t l, std::size_t r) {
        float lx = Traits::MinX(entries[l].shape), rx = Traits::MinX(entries[r].shape);
        if (lx != rx) return lx < rx;
        return entries[l].serial < entries[r].serial;
    });
    std::vector<std::size_t>& open = scratchOpen;
    open.clear();
    for (std::size_t idx : order) {
        const Entry& e = entries[idx];
        float minX = Traits::MinX(e.shape);
        std::size_t kept = 0;
        for (std::size_t k = 0; k < open.size(); ++k)
            if (Traits::MaxX(entries[open[k]].shape) >= minX) open[kept++] = open[k];
        open.resize(kept);
        for (std::size_t other : open) {
            const Entry* a = &entries[other];
            const Entry* b = &e;
            if (a->serial > b->serial) std::swap(a, b);
            // Colliders of one object or one body are parts of the same thing.
            if (a->object == b->object || (a->body != nullptr && a->body == b->body)) continue;
            bool trigger = a->trigger || b->trigger;
            if (!trigger && a->body == nullptr && b->body == nullptr) continue;
            if (!Traits::BoundsOverlap(a->shape, b->shape)) continue;
            Point contact{};
            if (!Traits::Overlaps(a->shape, b->shape, contact)) continue;
            Pair p;
            p.key = {a->serial, b->serial, trigger};
            p.first = a->collider;
            p.second = b->collider;
            p.contact = contact;
            found.push_back(p);
        }
        open.push_back(idx);
    }
    std::sort(found.begin(), found.end(), [](const Pair& l, const Pair& r) { return l.key < r.key; });
}

template <class Traits>
void ContactTracker<Traits>::Step(const std::vector<ColliderType*>& colliders) {
    // Both are done with before any event is delivered, so a handler that steps again is safe.
    std::vector<Pair>& found = scratchFound;
    found.clear();
    FindPairs(colliders, found);

    pending.clear();
    std::vector<Pair>& next = scratchNext;
    next.clear();
    next.reserve(found.size());
    std::size_t i = 0, j = 0;
    while (i < active.size() || j < found.size()) {
        if (j == found.size() || (i < active.size() && active[i].key < found[j].key)) {
            const Pair& gone = active[i++];
            Pending ev{ContactPhase::Exit, gone.key, gone.first, gone.second, gone.contact, {!gone.told[0], !gone.told[1]}};
            pending.push_back(ev);
        } else if (i == active.size() || found[j].key < active[i].key) {
            const Pair& fresh = found[j++];
            next.push_back(fresh);
            pending.push_back({ContactPhase::Enter, fresh.key, fresh.first, fresh.second, fresh.contact, {false, false}});
        } else {
            Pair kept = active[i++];
            kept.contact = found[j++].contact;
            next.push_back(kept);
            if (kept.key.trigger)
                pending.push_back({ContactPhase::Stay, kept.key, kept.first, kept.second, kept.contact, {false, false}});
        }
    }
    active.swap(next);
    next.clear();
    found.clear();
    // Retire may mark events done while this runs; it never adds any, so references stay valid.
    for (std::size_t k = 0; k < pending.size(); ++k) Deliver(pending[k]);
    pending.clear();
}

template <class Traits>
typename ContactTracker<Traits>::Pair* ContactTracker<Traits>::Find(const Key& key) {
    auto it = std::lower_bound(active.begin(), active.end(), key, [](const Pair& p, const Key& k) { return p.key < k; });
    return (it != active.end() && it->key == key) ? &*it : nullptr;
}

template <class Traits>
void ContactTracker<Traits>::Deliver(Pending& ev) {
    for (int side = 0; side < 2; ++side) {
        if (ev.done[side]) continue;
        ev.done[side] = true;
        ColliderType* self = side == 0 ? ev.first.Get() : ev.second.Get();
        ColliderType* other = side == 0 ? ev.second.Get() : ev.first.Get();
        if (self == nullptr || other == nullptr || Leaving(*self)) continue;
        if (ev.phase != ContactPhase::Exit) {
            Pair* p = Find(ev.key);
            if (p == nullptr) continue; // ended by a handler meanwhile
            if (ev.phase == ContactPhase::Stay && !p->told[side]) continue;
            p->told[side] = true;
        }
        bool exit = ev.phase == ContactPhase::Exit;
        Send(ev.phase, ev.key.trigger, *self, *other, ev.phase == ContactPhase::Enter ? &ev.contact : nullptr,
             exit ? nullptr : &ev.key);
    }
}

template <class Traits>
void ContactTracker<Traits>::Retire(ColliderType& collider) {
    if (detail::InTeardown()) {
        Forget(collider);
        return;
    }
    struct Owed {
        Key key;
        Handle<ColliderType> first, second;
        bool tell[2];
    };
    std::vector<Owed> owed;
    std::uint64_t serial = collider.CreationSerial();
    auto involves = [serial](const Key& k) { return k.first == serial || k.second == serial; };
    for (const Pair& p : active)
        if (involves(p.key)) owed.push_back({p.key, p.first, p.second, {p.told[0], p.told[1]}});
    active.erase(std::remove_if(active.begin(), active.end(), [&](const Pair& p) { return involves(p.key); }), active.end());
    for (Pending& ev : pending) {
        if (!involves(ev.key)) continue;
        if (ev.phase == ContactPhase::Exit) owed.push_back({ev.key, ev.first, ev.second, {!ev.done[0], !ev.done[1]}});
        ev.done[0] = ev.done[1] = true;
    }
    // The list is settled before any handler runs, so handlers that retire more colliders are safe.
    for (Owed& o : owed) {
        for (int side = 0; side < 2; ++side) {
            if (!o.tell[side]) continue;
            ColliderType* self = side == 0 ? o.first.Get() : o.second.Get();
            ColliderType* other = side == 0 ? o.second.Get() : o.first.Get();
            if (self == nullptr || other == nullptr || Leaving(*self)) continue;
            Send(ContactPhase::Exit, o.key.trigger, *self, *other, nullptr, nullptr);
        }
    }
}

template <class Traits>
void ContactTracker<Traits>::Forget(const ColliderType& collider) {
    std::uint64_t serial = collider.CreationSerial();
    auto involves = [serial](const Key& k) { return k.first == serial || k.second == serial; };
    active.erase(std::remove_if(active.begin(), active.end(), [&](const Pair& p) { return involves(p.key); }), active.end());
    for (Pending& ev : pending)
        if (involves(ev.key)) ev.done[0] = ev.done[1] = true;
}

template <class Traits>
void ContactTracker<Traits>::Send(ContactPhase phase, bool trigger, ColliderType& self, ColliderType& other,
                                  const Point* contact, const Key* live) {
    Handle<ColliderType> selfHandle(&self), otherHandle(&other);
    std::vector<Handle<Component>> receivers;
    for (const auto& c : self.gameObject().Components())
        if (!c->IsDestroyRequested() && Traits::Receives(*c, trigger)) receivers.emplace_back(c.get());
    for (auto& h : receivers) {
        Component* receiver = h.Get();
        // An earlier handler may have destroyed this receiver or either collider, or ended the pair.
        if (receiver == nullptr || !selfHandle || !otherHandle) continue;
        if (live != nullptr && Find(*live) == nullptr) return;
        try {
            Traits::Call(*receiver, phase, trigger, other, contact);
        } catch (const std::exception& e) {
            Log::Error("Exception in " + receiver->TypeName() + "." + Traits::MethodName(phase, trigger) + " on '" +
                       self.gameObject().name + "': " + e.what());
        } catch (...) {
            Log::Error("Exception in " + receiver->TypeName() + "." + Traits::MethodName(phase, trigger) + " on '" +
                       self.gameObject().name + "'");
        }
    }
}

} // namespace Engine
