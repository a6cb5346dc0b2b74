#include "engine/render/WorldProjection.h"

#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"

namespace Engine {

WorldProjection::WorldProjection(const Camera& camera)
    : cam(camera), position(camera.transform().position()), forward(camera.transform().forward()),
      up(camera.transform().up()), view(camera.pixelRect()), orthographic(camera.orthographic) {}

bool WorldProjection::ToScreen(Vector3 world, Vector3& screen) const {
    screen = cam.WorldToScreenPoint(world);
    return screen.z >= cam.nearClipPlane && screen.z <= cam.farClipPlane;
}

float WorldProjection::PixelsPerUnit(Vector3 world) const {
    Vector3 a = cam.WorldToScreenPoint(world);
    Vector3 b = cam.WorldToScreenPoint(world + up);
    return Vector2(b.x - a.x, b.y - a.y).Magnitude();
}

bool WorldProjection::FacesCamera(Vector3 pointOnFace, Vector3 normal) const {
    Vector3 sight = orthographic ? forward : (pointOnFace - position).Normalized();
    // Faces seen edge-on cover no pixels; rounding must not let them through.
    return Vector3::Dot(normal, sight) < -1e-5f;
}

} // namespace Engine
