#include "engine/nav/NavSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"

namespace Engine {

namespace {

constexpr int SeparationPasses = 4;
// Overlaps below this are left alone, so touching agents do not shuffle forever.
constexpr float OverlapTolerance = 1e-4f;

void ClampToArea(const std::vector<NavMeshRect>& areas, float& x, float& z) {
    if (areas.empty()) return;
    Vector3 p = NavMesh::ClosestPointIn(areas, {x, 0.0f, z});
    x = p.x;
    z = p.z;
}

} // namespace

NavSystem& NavSystem::Instance() { return EngineContext::Current().Get<NavSystem>(); }

std::uint64_t NavSystem::NextSerial() { return Instance().nextSerial++; }

void NavSystem::Register(NavMeshAgent& agent) {
    if (Application* app = Application::Current()) app->AddSystem(this);
    agent.registered = true;
    auto it = std::lower_bound(agents.begin(), agents.end(), &agent, [](const NavMeshAgent* l, const NavMeshAgent* r) {
        return l->CreationSerial() < r->CreationSerial();
    });
    if (it == agents.end() || *it != &agent) agents.insert(it, &agent);
}

void NavSystem::Unregister(NavMeshAgent& agent) {
    agent.registered = false;
    agents.erase(std::remove(agents.begin(), agents.end(), &agent), agents.end());
}

void NavSystem::OnFixedStep() {
    float dt = Time::fixedDeltaTime();
    if (agents.empty() || !(dt > 0.0f)) return;
    std::vector<State>& states = scratchStates;
    states.clear();
    states.reserve(agents.size());
    // Read once a step: nothing the steering calls can change them.
    const std::vector<NavMeshRect>& areas = NavMesh::Areas();
    for (NavMeshAgent* agent : agents) {
        Vector3 p = agent->transform().position();
        State s{agent, p, p.x, p.z, 0.0f, 0.0f, true, agent->radius};
        Steer(s, dt, areas);
        states.push_back(s);
    }
    Separate(states, areas);
    for (State& s : states) Commit(s, dt);
}

void NavSystem::Steer(State& s, float dt, const std::vector<NavMeshRect>& areas) {
    NavMeshAgent& a = *s.agent;
    float dx = a.target.x - s.x, dz = a.target.z - s.z;
    float dist = std::sqrt(dx * dx + dz * dz);
    float stopAt = std::max(a.stoppingDistance, 0.0f);
    s.stopped = !a.pathSet || a.stopped || dist <= stopAt;
    if (!s.stopped) {
        float speed = std::max(a.speed, 0.0f);
        float desiredSpeed = speed;
        if (a.acceleration > 0.0f) {
            // Brake so as to come to rest at the stopping distance.
            float brakeDistance = dist - stopAt;
            desiredSpeed = std::min(speed, std::sqrt(2.0f * a.acceleration * brakeDistance));
        }
        float wantX = dx / dist * desiredSpeed, wantZ = dz / dist * desiredSpeed;
        float vx = wantX, vz = wantZ;
        if (a.acceleration > 0.0f) {
            float cx = wantX - a.steerVelocity.x, cz = wantZ - a.steerVelocity.z;
            float change = std::sqrt(cx * cx + cz * cz);
            float maxChange = a.acceleration * dt;
            if (change > maxChange) {
                vx = a.steerVelocity.x + cx / change * maxChange;
                vz = a.steerVelocity.z + cz / change * maxChange;
            }
        }
        float stepX = vx * dt, stepZ = vz * dt;
        if (stepX * stepX + stepZ * stepZ >= dist * dist) {
            s.x = a.target.x;
            s.z = a.target.z;
        } else {
            s.x += stepX;
            s.z += stepZ;
        }
        s.steerX = vx;
        s.steerZ = vz;
    }
    ClampToArea(areas, s.x, s.z);
}

void NavSystem::Separate(std::vector<State>& states, const std::vector<NavMeshRect>& areas) {
    std::size_t n = states.size();
    places.Reset(n);
    for (std::size_t k = 0; k < n; ++k) places.Set(k, states[k].x, states[k].z, states[k].radius);
    for (int pass = 0; pass < SeparationPasses; ++pass) {
        bool moved = false;
        for (std::size_t i = 0; i < n; ++i) {
            // Agent i's place, held in locals and read again after each push that may move it.
            float xi = states[i].x, zi = states[i].z;
            const float ri = states[i].radius;
            // The later agents in index order, skipping those the grouped test shows out of reach.
            for (std::size_t j = places.NextInReach(i + 1, xi, zi, ri); j < n; j = places.NextInReach(j + 1, xi, zi, ri)) {
                float reach = ri + states[j].radius;
                if (!(reach > 0.0f)) continue;
                float dx = states[j].x - xi, dz = states[j].z - zi;
                float d2 = dx * dx + dz * dz;
                if (d2 >= reach * reach) continue;
                float d = std::sqrt(d2);
                float overlap = reach - d;
                if (overlap <= OverlapTolerance) continue;
                // Agents on the same spot part along x, the earlier one toward -x.
                float nx = 1.0f, nz = 0.0f;
                if (d > 1e-6f) {
                    nx = dx / d;
                    nz = dz / d;
                }
                const NavMeshAgent& ai = *states[i].agent;
                const NavMeshAgent& aj = *states[j].agent;
                float shareI = 0.5f;
                if (ai.avoidancePriority < aj.avoidancePriority) shareI = 0.0f;
                else if (ai.avoidancePriority > aj.avoidancePriority) shareI = 1.0f;
                float wantI = overlap * shareI;
                float gotI = Push(states, areas, i, -nx, -nz, wantI, j);
                float wantJ = overlap - gotI;
                float gotJ = Push(states, areas, j, nx, nz, wantJ, i);
                if (wantJ - gotJ > OverlapTolerance) Push(states, areas, i, -nx, -nz, wantJ - gotJ, j);
                xi = states[i].x;
                zi = states[i].z;
                moved = true;
            }
        }
        if (!moved) break;
    }
}

float NavSystem::Push(std::vector<State>& states, const std::vector<NavMeshRect>& areas, std::size_t k, float dirX, float dirZ,
                      float amount, std::size_t partner) {
    if (!(amount > 0.0f)) return 0.0f;
    State& s = states[k];
    float x = s.x + dirX * amount, z = s.z + dirZ * amount;
    // Not when it would be driven deeper into a third agent.
    if (s.stopped && places.AnyDrivenInto(k, partner, x, z, s.x, s.z, s.radius, OverlapTolerance)) return 0.0f;
    ClampToArea(areas, x, z);
    float got = (x - s.x) * dirX + (z - s.z) * dirZ;
    s.x = x;
    s.z = z;
    places.Move(k, x, z);
    return std::max(got, 0.0f);
}

void NavSystem::Commit(State& s, float dt) {
    NavMeshAgent& a = *s.agent;
    Transform& t = a.transform();
    if (s.x != s.start.x || s.z != s.start.z) t.SetPosition({s.x, s.start.y, s.z});
    a.currentVelocity = {(s.x - s.start.x) / dt, 0.0f, (s.z - s.start.z) / dt};
    a.steerVelocity = {s.steerX, 0.0f, s.steerZ};
    if (!a.updateRotation || s.steerX * s.steerX + s.steerZ * s.steerZ < 1e-8f) return;
    Quaternion current = t.rotation();
    Quaternion wanted = Quaternion::LookRotation({s.steerX, 0.0f, s.steerZ});
    Quaternion next = Quaternion::RotateTowards(current, wanted, std::max(a.angularSpeed, 0.0f) * dt);
    if (next.x != current.x || next.y != current.y || next.z != current.z || next.w != current.w) t.SetRotation(next);
}

} // namespace Engine
