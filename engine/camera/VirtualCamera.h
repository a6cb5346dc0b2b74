#pragma once
// One way of looking at the scene, which a CameraBrain shows on the real camera while it is the
// live one: the highest priority among the active and enabled virtual cameras. Its pose comes from
// its targets (a body offset from Follow, a composer aiming at LookAt, framing when LookAt is a
// TargetGroup) or else from its own transform, then a noise stage adds shake.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/camera/CameraState.h"
#include "engine/camera/NoiseSettings.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

class TargetGroup;

enum class GroupFramingMode { ZoomOnly, DollyOnly, DollyThenZoom };

// Keeps a group looked at inside the view by moving closer or further (dolly) and/or changing
// the field of view (zoom), within limits. An orthographic camera changes its size instead.
struct GroupComposer {
    // The part of the view's smaller side the group's bounding sphere should fill.
    float groupFramingSize = 0.8f;
    GroupFramingMode framingMode = GroupFramingMode::ZoomOnly;
    float minimumFOV = 3.0f;
    float maximumFOV = 60.0f;
    float minimumDistance = 1.0f;
    float maximumDistance = 5000.0f;
    float minimumOrthoSize = 1.0f;
    float maximumOrthoSize = 5000.0f;
};

class VirtualCamera : public Component {
public:
    // The game object's name, which custom blends refer to.
    std::string Name() const;

    int Priority = 10;
    // The body keeps `followOffset` (world axes) from Follow; without it the camera stays at its
    // transform's position.
    Handle<Transform> Follow;
    // The composer turns the camera to LookAt (plus trackedObjectOffset); without it the camera
    // keeps its transform's rotation.
    Handle<Transform> LookAt;
    LensSettings lens;
    Vector3 followOffset{0.0f, 0.0f, -10.0f};
    Vector3 trackedObjectOffset;
    GroupComposer groupComposer;

    // Noise stage: none without a profile. The game raises the gains for shakes; an amplitude
    // gain of 0 means no shake at all.
    std::shared_ptr<NoiseSettings> noiseProfile;
    float AmplitudeGain = 1.0f;
    float FrequencyGain = 1.0f;

    // Larger for a camera enabled later; breaks priority ties.
    std::uint64_t ActivationOrder() const { return activationOrder; }
    // The pose and lens of the last update (noise included).
    const CameraState& State() const { return state; }
    // Computes this frame's state once, however many brains ask; `aspect` and `orthographic` are
    // those of the camera it is shown on.
    const CameraState& UpdateCameraState(float deltaTime, float aspect, bool orthographic);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FrameGroup(const TargetGroup& group, Vector3 aim, Vector3& position, Quaternion rotation, LensSettings& outLens,
                    float aspect, bool orthographic) const;
    void ApplyNoise(float deltaTime, Vector3& position, Quaternion& rotation);

    CameraState state;
    int lastUpdateFrame = -1;
    std::uint64_t activationOrder = 0;
    double noiseTime = 0.0;
    std::uint32_t noiseSeed = 0;
};

} // namespace Engine
