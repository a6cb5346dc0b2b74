#pragma once
// What a virtual camera asks the real camera to be this frame: a pose and a lens. The brain blends
// two of these while it moves from one virtual camera to the next.
#include "engine/core/Math.h"

namespace Engine {

struct LensSettings {
    // Vertical, in degrees; used when the real camera is perspective.
    float fieldOfView = 60.0f;
    // Half the view's height in world units; used when the real camera is orthographic.
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;

    static LensSettings Lerp(const LensSettings& a, const LensSettings& b, float t) {
        return {Mathf::Lerp(a.fieldOfView, b.fieldOfView, t), Mathf::Lerp(a.orthographicSize, b.orthographicSize, t),
                Mathf::Lerp(a.nearClipPlane, b.nearClipPlane, t), Mathf::Lerp(a.farClipPlane, b.farClipPlane, t)};
    }
};

struct CameraState {
    Vector3 position;
    Quaternion rotation;
    LensSettings lens;

    // t = 0 is `a`, 1 is `b`; positions and lenses move linearly, the rotation along the short arc.
    static CameraState Lerp(const CameraState& a, const CameraState& b, float t) {
        return {Vector3::Lerp(a.position, b.position, t), Quaternion::Slerp(a.rotation, b.rotation, t),
                LensSettings::Lerp(a.lens, b.lens, t)};
    }
};

} // namespace Engine
