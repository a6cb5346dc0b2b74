#pragma once
// Marks an object (and the 2D colliders under it) as a body for 2D contact events. A kinematic
// body is moved by code; a dynamic one also follows `velocity` on x/y at every physics step.
// There is no 2D gravity, and contacts are reported, never resolved.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

class Rigidbody2D : public Component {
public:
    Rigidbody2D();
    ~Rigidbody2D() override;

    bool isKinematic = false;
    Vector2 velocity;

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
