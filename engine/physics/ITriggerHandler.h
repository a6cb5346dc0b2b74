#pragma once
// Implemented by components that want to hear about triggers touching their object's colliders.
// Called at the physics step after FixedUpdate, on the components of the collider's own object.
namespace Engine {

class Collider;

class ITriggerHandler {
public:
    virtual ~ITriggerHandler() = default;
    // The first step the two overlap.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    // Every later step while they still overlap.
    virtual void OnTriggerStay(Collider& /*other*/) {}
    // The step they part, or at once when either collider is disabled or destroyed.
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

} // namespace Engine
