#pragma once
// Marks an object (and the colliders under it) as a body for contact events. A kinematic body is
// moved by code; a dynamic one also follows `velocity` (and gravity when `useGravity`) at every
// physics step. Contacts are reported, never resolved: bodies pass through each other.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    bool isKinematic = false;
    bool useGravity = false;
    Vector3 velocity;

    // Rank by creation; bodies move in this order.
    std::uint64_t CreationSerial() const { return serial; }

    void OnEnable() final;
    void OnDisable() final;

private:
    friend class PhysicsSystem;
    std::uint64_t serial;
    bool registered = false;
};

} // namespace Engine
