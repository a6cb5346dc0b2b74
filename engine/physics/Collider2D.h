#pragma once
// Base of the 2D colliders, which live on the x/y plane (the UI world): a shape that takes part
// in 2D trigger and contact events while it is enabled and its object is active. Disabling or
// destroying it ends its overlaps at once with exit events (see PhysicsSystem).
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/physics/WorldShape2D.h"

namespace Engine {

class Rigidbody2D;

class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool isTrigger = false;
    // Centre of the shape in the object's local x/y.
    Vector2 offset;

    // The Rigidbody2D on this object or on its nearest ancestor that has one; null when none.
    Rigidbody2D* attachedRigidbody() const;
    // The shape on the x/y plane where the transform puts it now (rotation about z, lossy scale).
    virtual WorldShape2D GetWorldShape() const = 0;
    std::uint64_t CreationSerial() const { return serial; }

    void OnEnable() final;
    void OnDisable() final;

protected:
    Collider2D();
    // The transform's frame projected on x/y: centre of `offset`, unit x axis and scale per axis.
    void PlaneFrame(Vector2& center, Vector2& axisX, Vector2& scale) const;

private:
    friend class PhysicsSystem;
    std::uint64_t serial;
    bool registered = false;
};

} // namespace Engine
