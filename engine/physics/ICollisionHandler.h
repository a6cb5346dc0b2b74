#pragma once
// Implemented by components that want to hear about solid (non-trigger) contacts of their
// object's colliders; a contact needs a Rigidbody on at least one side.
namespace Engine {

class Collision;

class ICollisionHandler {
public:
    virtual ~ICollisionHandler() = default;
    virtual void OnCollisionEnter(Collision& /*collision*/) {}
    // The step they part, or at once when either collider is disabled or destroyed.
    virtual void OnCollisionExit(Collision& /*collision*/) {}
};

} // namespace Engine
