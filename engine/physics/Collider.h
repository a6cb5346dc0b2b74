#pragma once
// Base of the 3D colliders: a shape on a game object that queries find and that takes part in
// trigger and contact events while it is enabled and its object is active. Disabling or
// destroying it ends its overlaps at once with exit events (see PhysicsSystem).
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/physics/WorldShape.h"

namespace Engine {

class Rigidbody;

class Collider : public Component {
public:
    ~Collider() override;

    // A trigger reports overlaps (OnTriggerEnter/Stay/Exit) and never contacts.
    bool isTrigger = false;

    // The Rigidbody on this object or on its nearest ancestor that has one; null when none.
    Rigidbody* attachedRigidbody() const;
    // The shape where the transform (position, rotation, lossy scale) puts it now.
    virtual WorldShape GetWorldShape() const = 0;
    // Rank among all colliders by creation; queries and events follow it.
    std::uint64_t CreationSerial() const { return serial; }

    void OnEnable() final;
    void OnDisable() final;

protected:
    Collider();

private:
    friend class PhysicsSystem;
    std::uint64_t serial;
    bool registered = false;
    // attachedRigidbody, asked for every pair each step; found again only when the hierarchy
    // changed or a Rigidbody was added or destroyed.
    mutable Handle<Rigidbody> body;
    mutable std::uint64_t bodyHierarchyVersion = 0;
    mutable std::uint64_t bodySetVersion = 0;
    mutable bool bodyFound = false;
};

} // namespace Engine
