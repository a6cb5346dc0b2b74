#pragma once
// Moves its object over the walkable area toward a destination, in straight lines on the x/z
// plane (its height is left alone), steered by NavSystem at each physics step after FixedUpdate,
// so a destination set in FixedUpdate is acted on in the same step.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

// While the agent is disabled it keeps its object where it is and has no path.
class NavMeshAgent : public Component {
public:
    NavMeshAgent();
    ~NavMeshAgent() override;

    float speed = 3.5f;          // units per second
    float acceleration = 8.0f;   // units per second squared, also used to brake; 0: instant
    float angularSpeed = 120.0f; // degrees per second
    float stoppingDistance = 0.0f;
    float radius = 0.5f;
    bool updateRotation = true;
    // 0-99; of two agents that overlap, the one with the lower value gives way less.
    int avoidancePriority = 50;

    // Heads for `position`, clamped into the walkable area. False (and nothing changes) when the
    // agent is not enabled on an active object.
    bool SetDestination(Vector3 position);
    // The (clamped) destination; the agent's own position once the path is reset.
    Vector3 destination() const { return target; }
    bool isStopped() const { return stopped; }
    // A stopped agent keeps its path but does not move along it.
    void SetIsStopped(bool value) { stopped = value; }
    // Distance left to the destination on the plane; 0 without a path.
    float remainingDistance() const;
    // How the agent really moved in the last step (steering and pushes from other agents).
    Vector3 velocity() const { return currentVelocity; }
    // True from SetDestination until ResetPath, Warp or disabling, also once arrived.
    bool hasPath() const { return pathSet; }
    bool pathPending() const { return false; }
    // Puts the agent at `position` (clamped into the area) and drops its path.
    bool Warp(Vector3 position);
    void ResetPath();

    std::uint64_t CreationSerial() const { return serial; }

    void OnEnable() final;
    void OnDisable() final;

private:
    friend class NavSystem;
    std::uint64_t serial;
    Vector3 target;
    Vector3 currentVelocity;
    // What the agent is trying to move at; pushes from others slow it down without changing it.
    Vector3 steerVelocity;
    bool pathSet = false;
    bool stopped = false;
    bool registered = false;
};

} // namespace Engine
