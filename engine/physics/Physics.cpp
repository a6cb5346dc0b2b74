#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/EngineContext.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"

namespace Engine {

namespace {

struct Settings {
    static constexpr ContextSlot Slot = ContextSlot::PhysicsSettings;
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers = true;
};
Settings& S() { return EngineContext::Current().Get<Settings>(); }

bool SeesTriggers(QueryTriggerInteraction q) {
    return q == QueryTriggerInteraction::Collide || (q == QueryTriggerInteraction::UseGlobal && Physics::queriesHitTriggers());
}

bool Eligible(const Collider& c, int layerMask, bool triggers) {
    return LayerMask::Contains(layerMask, c.gameObject().layer) && (triggers || !c.isTrigger);
}

// Calls `onHit` for every eligible collider the ray enters, in creation order.
template <class F>
void CastRay(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, QueryTriggerInteraction q, F onHit) {
    float length = direction.Magnitude();
    if (!(length > 1e-12f) || !(maxDistance >= 0.0f)) return;
    Vector3 dir = direction / length;
    bool triggers = SeesTriggers(q);
    for (Collider* c : PhysicsSystem::Instance().Colliders()) {
        if (!Eligible(*c, layerMask, triggers)) continue;
        float distance = 0.0f;
        Vector3 normal;
        if (!c->GetWorldShape().Raycast(origin, dir, maxDistance, distance, normal)) continue;
        RaycastHit hit;
        hit.collider = c;
        hit.transform = &c->transform();
        hit.point = origin + dir * distance;
        hit.normal = normal;
        hit.distance = distance;
        onHit(hit);
    }
}

} // namespace

Vector3 Physics::gravity() { return S().gravity; }
void Physics::SetGravity(Vector3 value) { S().gravity = value; }
bool Physics::queriesHitTriggers() { return S().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool value) { S().queriesHitTriggers = value; }

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hitInfo, float maxDistance, int layerMask,
                      QueryTriggerInteraction queryTriggerInteraction) {
    hitInfo = RaycastHit{};
    bool found = false;
    CastRay(origin, direction, maxDistance, layerMask, queryTriggerInteraction, [&](const RaycastHit& hit) {
        if (!found || hit.distance < hitInfo.distance) hitInfo = hit;
        found = true;
    });
    return found;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction queryTriggerInteraction) {
    RaycastHit ignored;
    return Raycast(origin, direction, ignored, maxDistance, layerMask, queryTriggerInteraction);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                            QueryTriggerInteraction queryTriggerInteraction) {
    std::vector<RaycastHit> hits;
    CastRay(origin, direction, maxDistance, layerMask, queryTriggerInteraction,
            [&](const RaycastHit& hit) { hits.push_back(hit); });
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, int layerMask,
                                              QueryTriggerInteraction queryTriggerInteraction) {
    std::vector<Collider*> out;
    if (!(radius >= 0.0f)) return out;
    WorldShape probe = WorldShape::Capsule(position, position, radius);
    bool triggers = SeesTriggers(queryTriggerInteraction);
    for (Collider* c : PhysicsSystem::Instance().Colliders()) {
        if (!Eligible(*c, layerMask, triggers)) continue;
        WorldShape shape = c->GetWorldShape();
        Vector3 contact;
        if (shape.BoundsOverlap(probe) && shape.Overlaps(probe, contact)) out.push_back(c);
    }
    return out;
}

} // namespace Engine
