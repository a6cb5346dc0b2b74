#include "engine/ui/RectTransformUtility.h"

#include <cmath>

namespace Engine {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Vector3& worldPoint) {
    // The plane through the world corners, which also holds under non-uniform scale.
    Vector3 c[4];
    rect.GetWorldCorners(c);
    Vector3 planePoint = c[0];
    Vector3 normal = Vector3::Cross(c[1] - c[0], c[3] - c[0]);
    if (normal.SqrMagnitude() < 1e-12f) {
        // A zero-sized rectangle: its transform still gives the plane.
        planePoint = rect.position();
        normal = rect.rotation() * Vector3::Forward();
    }
    normal = normal.Normalized();
    if (std::fabs(normal.z) < 1e-6f) return false;
    Vector3 origin{screenPoint.x, screenPoint.y, planePoint.z};
    float t = Vector3::Dot(planePoint - origin, normal) / normal.z;
    worldPoint = {origin.x, origin.y, origin.z + t};
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, world)) return false;
    Vector3 local = rect.InverseTransformPoint(world);
    localPoint = {local.x, local.y};
    return std::isfinite(local.x) && std::isfinite(local.y);
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, local) && rect.rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const ICanvasCamera* camera, Vector3 worldPoint) {
    if (camera == nullptr) return {worldPoint.x, worldPoint.y};
    Vector3 s = camera->WorldToScreenPoint(worldPoint);
    return {s.x, s.y};
}

} // namespace Engine
