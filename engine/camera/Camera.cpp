#include "engine/camera/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/core/EngineContext.h"

namespace Engine {

namespace {
// Enabled cameras in the order they were enabled; handles of destroyed ones read null.
struct CameraList {
    static constexpr ContextSlot Slot = ContextSlot::Cameras;
    std::vector<Handle<Camera>> cameras;
};
std::vector<Handle<Camera>>& EnabledCameras() { return EngineContext::Current().Get<CameraList>().cameras; }

// Keeps a depth of zero from dividing by zero; the point is then far off screen.
float SafeDepth(float z) {
    constexpr float minimum = 1e-6f;
    if (std::fabs(z) >= minimum) return z;
    return z < 0.0f ? -minimum : minimum;
}
} // namespace

Rect Camera::pixelRect() const {
    auto w = static_cast<float>(Screen::Width());
    auto h = static_cast<float>(Screen::Height());
    return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

float Camera::aspect() const {
    Rect r = pixelRect();
    return r.height > 0.0f && r.width > 0.0f ? r.width / r.height : 1.0f;
}

Vector3 Camera::ToView(Vector3 world) const {
    return Quaternion::Inverse(transform().rotation()) * (world - transform().position());
}

Vector3 Camera::FromView(Vector3 view) const { return transform().position() + transform().rotation() * view; }

Vector3 Camera::WorldToViewportPoint(Vector3 position) const {
    Vector3 v = ToView(position);
    float halfHeight = orthographic ? orthographicSize : SafeDepth(v.z) * std::tan(fieldOfView * 0.5f * Deg2Rad);
    float halfWidth = halfHeight * aspect();
    return {0.5f + 0.5f * v.x / halfWidth, 0.5f + 0.5f * v.y / halfHeight, v.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 position) const {
    Vector3 vp = WorldToViewportPoint(position);
    Rect r = pixelRect();
    return {r.x + vp.x * r.width, r.y + vp.y * r.height, vp.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 position) const {
    float halfHeight = orthographic ? orthographicSize : position.z * std::tan(fieldOfView * 0.5f * Deg2Rad);
    float halfWidth = halfHeight * aspect();
    return FromView({(position.x * 2.0f - 1.0f) * halfWidth, (position.y * 2.0f - 1.0f) * halfHeight, position.z});
}

Vector3 Camera::ScreenToWorldPoint(Vector3 position) const {
    Rect r = pixelRect();
    float vx = r.width > 0.0f ? (position.x - r.x) / r.width : 0.5f;
    float vy = r.height > 0.0f ? (position.y - r.y) / r.height : 0.5f;
    return ViewportToWorldPoint({vx, vy, position.z});
}

Ray Camera::ScreenPointToRay(Vector3 position) const {
    Vector3 origin = ScreenToWorldPoint({position.x, position.y, nearClipPlane});
    Vector3 direction = orthographic ? transform().forward() : (origin - transform().position()).Normalized();
    if (direction.SqrMagnitude() == 0.0f) direction = transform().forward();
    return {origin, direction};
}

Camera* Camera::main() {
    auto& cameras = EnabledCameras();
    for (const auto& h : cameras) {
        Camera* c = h.Get();
        if (c != nullptr && c->isActiveAndEnabled() && c->gameObject().CompareTag("MainCamera")) return c;
    }
    return nullptr;
}

void Camera::OnEnable() {
    auto& cameras = EnabledCameras();
    cameras.erase(std::remove_if(cameras.begin(), cameras.end(), [this](const Handle<Camera>& h) { return !h || h == this; }),
                  cameras.end());
    cameras.emplace_back(this);
}

void Camera::OnDisable() {
    auto& cameras = EnabledCameras();
    cameras.erase(std::remove_if(cameras.begin(), cameras.end(), [this](const Handle<Camera>& h) { return !h || h == this; }),
                  cameras.end());
}

} // namespace Engine
