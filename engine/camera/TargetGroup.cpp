#include "engine/camera/TargetGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/CameraSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Engine {

void TargetGroup::AddMember(Handle<Transform> member, float weight, float radius) {
    if (!member) return;
    int index = FindMember(member);
    if (index >= 0) {
        m_Targets[static_cast<std::size_t>(index)].weight = weight;
        m_Targets[static_cast<std::size_t>(index)].radius = radius;
        return;
    }
    m_Targets.push_back({member, weight, radius});
}

void TargetGroup::RemoveMember(Handle<Transform> member) {
    int index = FindMember(member);
    if (index >= 0) m_Targets.erase(m_Targets.begin() + index);
}

int TargetGroup::FindMember(Handle<Transform> member) const {
    if (!member) return -1;
    for (std::size_t i = 0; i < m_Targets.size(); ++i)
        if (m_Targets[i].target == member) return static_cast<int>(i);
    return -1;
}

bool TargetGroup::IsLive(const Target& t) {
    Transform* tr = t.target.Get();
    return tr != nullptr && std::isfinite(t.weight) && t.weight > 0.0f && tr->gameObject().activeInHierarchy();
}

bool TargetGroup::IsEmpty() const { return std::none_of(m_Targets.begin(), m_Targets.end(), IsLive); }

BoundingSphere TargetGroup::Sphere() const {
    Vector3 sum;
    float totalWeight = 0.0f;
    for (const auto& t : m_Targets) {
        if (!IsLive(t)) continue;
        sum += t.target->position() * t.weight;
        totalWeight += t.weight;
    }
    if (!(totalWeight > 0.0f)) return {transform().position(), 0.0f};
    BoundingSphere sphere{sum / totalWeight, 0.0f};
    for (const auto& t : m_Targets) {
        if (!IsLive(t)) continue;
        float reach = Vector3::Distance(sphere.position, t.target->position()) + std::max(0.0f, t.radius);
        sphere.radius = std::max(sphere.radius, reach);
    }
    return sphere;
}

void TargetGroup::DoUpdate() {
    if (!IsEmpty()) transform().SetPosition(Sphere().position);
}

void TargetGroup::Awake() { CameraSystem::EnsureRegistered(); }
void TargetGroup::OnEnable() { CameraSystem::Add(*this); }
void TargetGroup::OnDisable() { CameraSystem::Remove(*this); }

} // namespace Engine
