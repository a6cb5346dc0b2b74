#pragma once
// The physics step and the registry behind the queries. The first collider or body enabled in an
// application adds this system to it; it then runs at every OnFixedStep, after all FixedUpdates.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/EngineContext.h"

namespace Engine {

class Collider;
class Collider2D;
class Rigidbody;
class Rigidbody2D;

class PhysicsSystem : public IEngineSystem {
public:
    static constexpr ContextSlot Slot = ContextSlot::PhysicsSystem;
    static PhysicsSystem& Instance();
    // The next creation serial for a collider or body (one sequence for all of them).
    static std::uint64_t NextSerial();

    // Dynamic bodies move by their velocity (creation order); then the 3D pairs are found and
    // their events raised; then the 2D ones.
    // A pair of enabled colliders on different objects (and not on one body) whose shapes touch
    // is a trigger pair when either is a trigger, a contact pair when neither is and at least one
    // has a Rigidbody (Rigidbody2D in 2D). Trigger pairs raise Enter on the first step, Stay on
    // each later one, Exit on the step they part; contact pairs raise Enter and Exit. The
    // components of both objects hear them, the earlier-created collider's object first, disabled
    // components included. A collider that is disabled, deactivated or destroyed ends its pairs
    // at once with Exit to the other side (and to its own, unless it is being destroyed). Objects
    // being destroyed, or in a scene being unloaded, hear nothing more; application teardown
    // raises nothing.
    void OnFixedStep() override;

    // Called by the components as they are enabled and disabled.
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Forget(Collider& collider);
    void Register(Collider2D& collider);
    void Unregister(Collider2D& collider);
    void Forget(Collider2D& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    void Register(Rigidbody2D& body);
    void Unregister(Rigidbody2D& body);

    // Enabled colliders of active objects, in creation order.
    const std::vector<Collider*>& Colliders() const { return colliders; }
    const std::vector<Collider2D*>& Colliders2D() const { return colliders2D; }
    // Pairs touching since the last step (3D, then 2D).
    std::size_t PairCount() const;
    std::size_t PairCount2D() const;

private:
    friend class EngineContext;
    std::uint64_t nextSerial = 1;
    PhysicsSystem();
    ~PhysicsSystem() override;
    void Attach();

    struct Trackers;
    std::unique_ptr<Trackers> trackers;
    std::vector<Collider*> colliders;
    std::vector<Collider2D*> colliders2D;
    std::vector<Rigidbody*> bodies;
    std::vector<Rigidbody2D*> bodies2D;
};

} // namespace Engine
