#include "engine/render/WorldProjection.h"

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"

namespace Engine {

namespace {

// As the camera keeps a point on its plane from dividing by zero.
float SafeDepth(float z) {
    constexpr float minimum = 1e-6f;
    if (std::fabs(z) >= minimum) return z;
    return z < 0.0f ? -minimum : minimum;
}

} // namespace

// The camera's state is read once per list (its transform through the parents, the screen under
// its lock); each point then costs the arithmetic of Camera::WorldToScreenPoint alone.
WorldProjection::WorldProjection(const Camera& camera)
    : cam(camera), position(camera.transform().position()), forward(camera.transform().forward()),
      up(camera.transform().up()), view(camera.pixelRect()), orthographic(camera.orthographic),
      inverseRotation(Quaternion::Inverse(camera.transform().rotation())),
      tanHalfFieldOfView(std::tan(camera.fieldOfView * 0.5f * Deg2Rad)), aspect(camera.aspect()),
      orthographicSize(camera.orthographicSize), nearClip(camera.nearClipPlane), farClip(camera.farClipPlane) {}

Vector3 WorldProjection::Project(Vector3 world) const {
    Vector3 v = inverseRotation * (world - position);
    float halfHeight = orthographic ? orthographicSize : SafeDepth(v.z) * tanHalfFieldOfView;
    float halfWidth = halfHeight * aspect;
    Vector3 vp{0.5f + 0.5f * v.x / halfWidth, 0.5f + 0.5f * v.y / halfHeight, v.z};
    return {view.x + vp.x * view.width, view.y + vp.y * view.height, vp.z};
}

bool WorldProjection::ToScreen(Vector3 world, Vector3& screen) const {
    screen = Project(world);
    return screen.z >= nearClip && screen.z <= farClip;
}

float WorldProjection::PixelsPerUnit(Vector3 world) const {
    Vector3 a = Project(world);
    Vector3 b = Project(world + up);
    return Vector2(b.x - a.x, b.y - a.y).Magnitude();
}

bool WorldProjection::FacesCamera(Vector3 pointOnFace, Vector3 normal) const {
    Vector3 sight = orthographic ? forward : (pointOnFace - position).Normalized();
    // Faces seen edge-on cover no pixels; rounding must not let them through.
    return Vector3::Dot(normal, sight) < -1e-5f;
}

} // namespace Engine
