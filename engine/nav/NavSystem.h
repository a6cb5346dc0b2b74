#pragma once
// Steers every enabled NavMeshAgent once per physics step, after every FixedUpdate; the first
// agent enabled in an application adds the system to it. Float math only and creation order
// throughout, so a seeded headless run replays bit for bit.
#include <cstdint>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Math.h"
#include "engine/core/EngineContext.h"
#include "engine/nav/AgentPlaces.h"

namespace Engine {

class NavMeshAgent;
struct NavMeshRect;

class NavSystem : public IEngineSystem {
public:
    static constexpr ContextSlot Slot = ContextSlot::NavSystem;
    static NavSystem& Instance();
    // Agents move before the physics step looks for contacts.
    int SystemOrder() const override { return -10; }
    static std::uint64_t NextSerial();

    // Each agent accelerates toward its destination (braking so as to come to rest at the
    // stopping distance), moves, and is held inside the walkable area. Then agents whose radii
    // overlap are pushed apart along the line between them, over a few passes: of a pair, the
    // lower avoidancePriority value gives way less (equal values share the push, otherwise the
    // other agent takes all of it). A stopped agent (isStopped, no path, or arrived) still pushes
    // but is only pushed into free room: a push that would drive it deeper into a third agent
    // goes to its partner instead. Last, velocity() becomes the real displacement over the step
    // (pushes included), while acceleration works on the steering velocity, and the agent turns
    // toward its steering direction at angularSpeed.
    void OnFixedStep() override;

    void Register(NavMeshAgent& agent);
    void Unregister(NavMeshAgent& agent);
    // Enabled agents of active objects, in creation order.
    const std::vector<NavMeshAgent*>& Agents() const { return agents; }

private:
    friend class EngineContext;
    std::uint64_t nextSerial = 1;
    NavSystem() = default;
    ~NavSystem() override = default;

    struct State {
        NavMeshAgent* agent;
        Vector3 start;
        float x, z;
        float steerX, steerZ;
        bool stopped;
        float radius; // the agent's, copied once a step for the pairwise passes
    };
    // `areas` are the walkable areas, read once a step.
    static void Steer(State& s, float dt, const std::vector<NavMeshRect>& areas);
    void Separate(std::vector<State>& states, const std::vector<NavMeshRect>& areas);
    float Push(std::vector<State>& states, const std::vector<NavMeshRect>& areas, std::size_t k, float dirX, float dirZ,
               float amount, std::size_t partner);
    static void Commit(State& s, float dt);

    std::vector<NavMeshAgent*> agents;
    // Kept between steps, so a step allocates nothing once they have grown.
    std::vector<State> scratchStates;
    AgentPlaces places;
};

} // namespace Engine
