#include "engine/nav/NavMesh.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/EngineContext.h"

namespace Engine {

namespace {
struct Areas {
    static constexpr ContextSlot Slot = ContextSlot::NavMesh;
    std::vector<NavMeshRect> rects;
};
std::vector<NavMeshRect>& Rects() { return EngineContext::Current().Get<Areas>().rects; }

NavMeshRect Ordered(NavMeshRect r) {
    if (r.minX > r.maxX || r.minZ > r.maxZ) {
        Log::Warning("NavMesh: an area has its minimum above its maximum; the bounds were swapped");
        if (r.minX > r.maxX) std::swap(r.minX, r.maxX);
        if (r.minZ > r.maxZ) std::swap(r.minZ, r.maxZ);
    }
    return r;
}
} // namespace

void NavMesh::SetBounds(float minX, float maxX, float minZ, float maxZ) { SetAreas({{minX, maxX, minZ, maxZ}}); }

void NavMesh::SetAreas(std::vector<NavMeshRect> areas) {
    for (auto& r : areas) r = Ordered(r);
    Rects() = std::move(areas);
}

void NavMesh::ClearBounds() { Rects().clear(); }

const std::vector<NavMeshRect>& NavMesh::Areas() { return Rects(); }

Vector3 NavMesh::ClosestPoint(Vector3 p) { return ClosestPointIn(Rects(), p); }

Vector3 NavMesh::ClosestPointIn(const std::vector<NavMeshRect>& rects, Vector3 p) {
    if (rects.empty()) return {p.x, 0.0f, p.z};
    // Mathf::Clamp's comparisons, written out so the loop needs no calls.
    auto clamp = [](float value, float min, float max) { return value < min ? min : (value > max ? max : value); };
    Vector3 best;
    float bestDistance = -1.0f;
    for (const auto& r : rects) {
        float x = clamp(p.x, r.minX, r.maxX);
        float z = clamp(p.z, r.minZ, r.maxZ);
        float d = (x - p.x) * (x - p.x) + (z - p.z) * (z - p.z);
        if (bestDistance < 0.0f || d < bestDistance) {
            bestDistance = d;
            best = {x, 0.0f, z};
        }
    }
    return best;
}

bool NavMesh::SamplePosition(Vector3 sourcePosition, NavMeshHit& hit, float maxDistance, int /*areaMask*/) {
    Vector3 p = ClosestPoint(sourcePosition);
    float distance = Vector3::Distance(sourcePosition, p);
    hit.position = p;
    hit.distance = distance;
    hit.hit = distance <= maxDistance;
    return hit.hit;
}

} // namespace Engine
