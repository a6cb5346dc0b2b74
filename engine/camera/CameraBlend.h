#pragma once
// How the brain moves from one live virtual camera to the next: a cut, or a blend of a given style
// over some seconds; and the state of a blend under way.
#include <string>

#include "engine/core/Object.h"

namespace Engine {

class VirtualCamera;

enum class CameraBlendStyle { Cut, EaseInOut, EaseIn, EaseOut, HardIn, HardOut, Linear };

struct CameraBlendDefinition {
    CameraBlendStyle style = CameraBlendStyle::EaseInOut;
    // Seconds; a blend of no time is a cut.
    float time = 2.0f;

    bool IsCut() const { return style == CameraBlendStyle::Cut || !(time > 0.0f); }
    // The weight of the new camera at `t` in [0, 1] of the blend's time.
    static float Curve(CameraBlendStyle style, float t);
};

// A blend for one pair of cameras by name; an empty name stands for any camera.
struct CustomBlend {
    std::string from;
    std::string to;
    CameraBlendDefinition blend;
};

struct CameraBlend {
    // May read null once that camera is destroyed; the blend goes on from its last pose.
    Handle<VirtualCamera> from;
    Handle<VirtualCamera> to;
    CameraBlendStyle style = CameraBlendStyle::EaseInOut;
    float duration = 0.0f;
    // Seconds since the blend began.
    float time = 0.0f;

    float BlendWeight() const { return CameraBlendDefinition::Curve(style, duration > 0.0f ? time / duration : 1.0f); }
    bool IsComplete() const { return time >= duration; }
};

} // namespace Engine
