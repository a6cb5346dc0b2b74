#include "engine/nav/NavMeshAgent.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavSystem.h"

namespace Engine {

NavMeshAgent::NavMeshAgent() : serial(NavSystem::NextSerial()) {}

NavMeshAgent::~NavMeshAgent() {
    if (registered) NavSystem::Instance().Unregister(*this);
}

bool NavMeshAgent::SetDestination(Vector3 position) {
    if (!isActiveAndEnabled()) return false;
    target = NavMesh::ClosestPoint(position);
    pathSet = true;
    return true;
}

float NavMeshAgent::remainingDistance() const {
    if (!pathSet) return 0.0f;
    Vector3 p = transform().position();
    float dx = target.x - p.x, dz = target.z - p.z;
    return std::sqrt(dx * dx + dz * dz);
}

bool NavMeshAgent::Warp(Vector3 position) {
    if (!isActiveAndEnabled()) return false;
    Vector3 p = NavMesh::ClosestPoint(position);
    transform().SetPosition({p.x, position.y, p.z});
    ResetPath();
    return true;
}

void NavMeshAgent::ResetPath() {
    pathSet = false;
    currentVelocity = Vector3::Zero();
    steerVelocity = Vector3::Zero();
    target = transform().position();
}

void NavMeshAgent::OnEnable() {
    target = transform().position();
    NavSystem::Instance().Register(*this);
}

void NavMeshAgent::OnDisable() {
    NavSystem::Instance().Unregister(*this);
    ResetPath();
}

} // namespace Engine
