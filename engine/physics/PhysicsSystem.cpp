#include "engine/physics/PhysicsSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/ICollisionHandler.h"
#include "engine/physics/ICollisionHandler2D.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/physics/ITriggerHandler2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"

namespace Engine {

namespace {

const char* PhaseName(ContactPhase phase) {
    switch (phase) {
    case ContactPhase::Enter: return "Enter";
    case ContactPhase::Stay: return "Stay";
    case ContactPhase::Exit: return "Exit";
    }
    return "";
}

struct Traits3D {
    using ColliderType = Collider;
    using Shape = WorldShape;
    using Point = Vector3;

    static Shape ShapeOf(const Collider& c) { return c.GetWorldShape(); }
    static const void* Body(const Collider& c) { return c.attachedRigidbody(); }
    static float MinX(const Shape& s) { return s.min.x; }
    static float MaxX(const Shape& s) { return s.max.x; }
    static bool BoundsOverlap(const Shape& a, const Shape& b) { return a.BoundsOverlap(b); }
    static bool Overlaps(const Shape& a, const Shape& b, Point& contact) { return a.Overlaps(b, contact); }
    static bool Receives(Component& c, bool trigger) {
        return trigger ? c.As<ITriggerHandler>() != nullptr : c.As<ICollisionHandler>() != nullptr;
    }
    static std::string MethodName(ContactPhase phase, bool trigger) {
        return std::string(trigger ? "OnTrigger" : "OnCollision") + PhaseName(phase);
    }
    static void Call(Component& receiver, ContactPhase phase, bool trigger, Collider& other, const Point* contact) {
        if (trigger) {
            auto& h = *receiver.As<ITriggerHandler>();
            if (phase == ContactPhase::Enter) h.OnTriggerEnter(other);
            else if (phase == ContactPhase::Stay) h.OnTriggerStay(other);
            else h.OnTriggerExit(other);
            return;
        }
        Collision collision;
        collision.collider = &other;
        collision.rigidbody = other.attachedRigidbody();
        collision.gameObject = &other.gameObject();
        collision.transform = &other.transform();
        collision.layer = other.gameObject().layer;
        if (contact != nullptr) collision.contacts.push_back({*contact});
        auto& h = *receiver.As<ICollisionHandler>();
        if (phase == ContactPhase::Enter) h.OnCollisionEnter(collision);
        else h.OnCollisionExit(collision);
    }
};

struct Traits2D {
    using ColliderType = Collider2D;
    using Shape = WorldShape2D;
    using Point = Vector2;

    static Shape ShapeOf(const Collider2D& c) { return c.GetWorldShape(); }
    static const void* Body(const Collider2D& c) { return c.attachedRigidbody(); }
    static float MinX(const Shape& s) { return s.min.x; }
    static float MaxX(const Shape& s) { return s.max.x; }
    static bool BoundsOverlap(const Shape& a, const Shape& b) { return a.BoundsOverlap(b); }
    static bool Overlaps(const Shape& a, const Shape& b, Point& contact) { return a.Overlaps(b, contact); }
    static bool Receives(Component& c, bool trigger) {
        return trigger ? c.As<ITriggerHandler2D>() != nullptr : c.As<ICollisionHandler2D>() != nullptr;
    }
    static std::string MethodName(ContactPhase phase, bool trigger) {
        return std::string(trigger ? "OnTrigger" : "OnCollision") + PhaseName(phase) + "2D";
    }
    static void Call(Component& receiver, ContactPhase phase, bool trigger, Collider2D& other, const Point* contact) {
        if (trigger) {
            auto& h = *receiver.As<ITriggerHandler2D>();
            if (phase == ContactPhase::Enter) h.OnTriggerEnter2D(other);
            else if (phase == ContactPhase::Stay) h.OnTriggerStay2D(other);
            else h.OnTriggerExit2D(other);
            return;
        }
        Collision2D collision;
        collision.collider = &other;
        collision.rigidbody = other.attachedRigidbody();
        collision.gameObject = &other.gameObject();
        collision.transform = &other.transform();
        collision.layer = other.gameObject().layer;
        if (contact != nullptr) collision.contacts.push_back({*contact});
        auto& h = *receiver.As<ICollisionHandler2D>();
        if (phase == ContactPhase::Enter) h.OnCollisionEnter2D(collision);
        else h.OnCollisionExit2D(collision);
    }
};

// Keeps `list` sorted by creation serial.
template <class T>
void InsertBySerial(std::vector<T*>& list, T& item) {
    auto it = std::lower_bound(list.begin(), list.end(), &item,
                               [](const T* l, const T* r) { return l->CreationSerial() < r->CreationSerial(); });
    if (it == list.end() || *it != &item) list.insert(it, &item);
}

template <class T>
void Erase(std::vector<T*>& list, const T& item) {
    list.erase(std::remove(list.begin(), list.end(), &item), list.end());
}

} // namespace

struct PhysicsSystem::Trackers {
    ContactTracker<Traits3D> world3D;
    ContactTracker<Traits2D> world2D;
};

PhysicsSystem::PhysicsSystem() : trackers(std::make_unique<Trackers>()) {}
PhysicsSystem::~PhysicsSystem() = default;

PhysicsSystem& PhysicsSystem::Instance() { return EngineContext::Current().Get<PhysicsSystem>(); }

std::uint64_t PhysicsSystem::NextSerial() { return Instance().nextSerial++; }

void PhysicsSystem::Attach() {
    // AddSystem ignores a system it already has; a new application gets it with its first collider.
    if (Application* app = Application::Current()) app->AddSystem(this);
}

void PhysicsSystem::Register(Collider& c) {
    Attach();
    c.registered = true;
    InsertBySerial(colliders, c);
}

void PhysicsSystem::Unregister(Collider& c) {
    if (!c.registered) return;
    c.registered = false;
    Erase(colliders, c);
    trackers->world3D.Retire(c);
}

void PhysicsSystem::Forget(Collider& c) {
    c.registered = false;
    Erase(colliders, c);
    trackers->world3D.Forget(c);
}

void PhysicsSystem::Register(Collider2D& c) {
    Attach();
    c.registered = true;
    InsertBySerial(colliders2D, c);
}

void PhysicsSystem::Unregister(Collider2D& c) {
    if (!c.registered) return;
    c.registered = false;
    Erase(colliders2D, c);
    trackers->world2D.Retire(c);
}

void PhysicsSystem::Forget(Collider2D& c) {
    c.registered = false;
    Erase(colliders2D, c);
    trackers->world2D.Forget(c);
}

void PhysicsSystem::Register(Rigidbody& body) {
    Attach();
    body.registered = true;
    InsertBySerial(bodies, body);
}

void PhysicsSystem::Unregister(Rigidbody& body) {
    body.registered = false;
    Erase(bodies, body);
}

void PhysicsSystem::Register(Rigidbody2D& body) {
    Attach();
    body.registered = true;
    InsertBySerial(bodies2D, body);
}

void PhysicsSystem::Unregister(Rigidbody2D& body) {
    body.registered = false;
    Erase(bodies2D, body);
}

std::size_t PhysicsSystem::PairCount() const { return trackers->world3D.PairCount(); }
std::size_t PhysicsSystem::PairCount2D() const { return trackers->world2D.PairCount(); }

void PhysicsSystem::OnFixedStep() {
    float dt = Time::fixedDeltaTime();
    for (Rigidbody* body : bodies) {
        if (body->isKinematic) continue;
        if (body->useGravity) body->velocity += Physics::gravity() * dt;
        if (body->velocity.x == 0.0f && body->velocity.y == 0.0f && body->velocity.z == 0.0f) continue;
        body->transform().SetPosition(body->transform().position() + body->velocity * dt);
    }
    for (Rigidbody2D* body : bodies2D) {
        if (body->isKinematic || (body->velocity.x == 0.0f && body->velocity.y == 0.0f)) continue;
        Vector3 p = body->transform().position();
        body->transform().SetPosition({p.x + body->velocity.x * dt, p.y + body->velocity.y * dt, p.z});
    }
    // Copies: handlers may enable or disable colliders while the events go out.
    trackers->world3D.Step(std::vector<Collider*>(colliders));
    trackers->world2D.Step(std::vector<Collider2D*>(colliders2D));
}

} // namespace Engine
