#include "engine/camera/CameraBlend.h"

#include "engine/core/Math.h"

namespace Engine {

float CameraBlendDefinition::Curve(CameraBlendStyle style, float t) {
    t = Mathf::Clamp01(t);
    switch (style) {
    case CameraBlendStyle::Cut: return 1.0f;
    case CameraBlendStyle::Linear: return t;
    case CameraBlendStyle::EaseInOut: return t * t * (3.0f - 2.0f * t);
    case CameraBlendStyle::EaseIn: return t * t;
    case CameraBlendStyle::EaseOut: return 1.0f - (1.0f - t) * (1.0f - t);
    case CameraBlendStyle::HardIn: return t * t * t;
    case CameraBlendStyle::HardOut: return 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);
    }
    return t;
}

} // namespace Engine
