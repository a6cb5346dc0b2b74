#include "engine/camera/VirtualCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/CameraSystem.h"
#include "engine/camera/TargetGroup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Engine {

namespace {
std::uint64_t lastActivation = 0;
// Keeps a framed group's view short of a half-turn, where the tangent blows up.
constexpr float MaxHalfAngle = 89.0f * Deg2Rad;
} // namespace

std::string VirtualCamera::Name() const { return gameObject().name; }

void VirtualCamera::Awake() {
    CameraSystem::EnsureRegistered();
    noiseSeed = Random::Cosmetic().NextUInt();
    state = {transform().position(), transform().rotation(), lens};
}

void VirtualCamera::OnEnable() {
    activationOrder = ++lastActivation;
    CameraSystem::Add(*this);
}

void VirtualCamera::OnDisable() { CameraSystem::Remove(*this); }

const CameraState& VirtualCamera::UpdateCameraState(float deltaTime, float aspect, bool orthographic) {
    if (lastUpdateFrame == Time::frameCount()) return state;
    lastUpdateFrame = Time::frameCount();

    Vector3 position = transform().position();
    Quaternion rotation = transform().rotation();
    LensSettings outLens = lens;
    if (Transform* follow = Follow.Get()) position = follow->position() + followOffset;
    if (Transform* look = LookAt.Get()) {
        const TargetGroup* group = look->gameObject().GetComponent<TargetGroup>();
        if (group != nullptr && (!group->isActiveAndEnabled() || group->IsEmpty())) group = nullptr;
        Vector3 aim = (group != nullptr ? group->Sphere().position : look->position()) + trackedObjectOffset;
        Vector3 toAim = aim - position;
        if (toAim.SqrMagnitude() > 1e-10f) rotation = Quaternion::LookRotation(toAim);
        if (group != nullptr) FrameGroup(*group, aim, position, rotation, outLens, aspect, orthographic);
    }
    ApplyNoise(deltaTime, position, rotation);
    state = {position, rotation, outLens};
    return state;
}

void VirtualCamera::FrameGroup(const TargetGroup& group, Vector3 aim, Vector3& position, Quaternion rotation,
                               LensSettings& outLens, float aspect, bool orthographic) const {
    const GroupComposer& g = groupComposer;
    const float radius = std::max(group.Sphere().radius, 0.01f);
    const float framing = std::max(g.groupFramingSize, 0.01f);
    // The view's smaller side as a share of its height: the width on a portrait screen.
    const float narrow = std::min(1.0f, aspect > 0.0f ? aspect : 1.0f);

    if (orthographic) {
        outLens.orthographicSize = Mathf::Clamp(radius / framing / narrow, g.minimumOrthoSize, g.maximumOrthoSize);
        return;
    }
    const Vector3 forward = rotation * Vector3::Forward();
    float distance = Vector3::Dot(aim - position, forward);
    if (g.framingMode != GroupFramingMode::ZoomOnly) {
        // The sphere should cover `framing` of the narrow half-angle of the current lens.
        float narrowHalf = std::atan(std::tan(outLens.fieldOfView * 0.5f * Deg2Rad) * narrow);
        float sphereHalf = std::min(narrowHalf * framing, MaxHalfAngle);
        if (sphereHalf > 1e-5f) {
            distance = Mathf::Clamp(radius / std::sin(sphereHalf), g.minimumDistance, g.maximumDistance);
            position = aim - forward * distance;
        }
    }
    if (g.framingMode != GroupFramingMode::DollyOnly && distance > radius) {
        float sphereHalf = std::asin(radius / distance);
        float narrowHalf = std::min(sphereHalf / framing, MaxHalfAngle);
        float fov = 2.0f * std::atan(std::tan(narrowHalf) / narrow) * Rad2Deg;
        outLens.fieldOfView = Mathf::Clamp(fov, g.minimumFOV, g.maximumFOV);
    } else if (g.framingMode != GroupFramingMode::DollyOnly) {
        // Inside the sphere: as wide as allowed.
        outLens.fieldOfView = g.maximumFOV;
    }
}

void VirtualCamera::ApplyNoise(float deltaTime, Vector3& position, Quaternion& rotation) {
    if (!noiseProfile) return;
    double step = static_cast<double>(deltaTime) * static_cast<double>(FrequencyGain);
    if (std::isfinite(step) && step > 0.0) noiseTime += step;
    if (AmplitudeGain == 0.0f || !std::isfinite(AmplitudeGain)) return;
    const NoiseSettings& n = *noiseProfile;
    auto channel = [&](std::uint32_t index, float amplitude, float frequency) {
        if (amplitude == 0.0f) return 0.0f;
        return amplitude * AmplitudeGain * NoiseSettings::Perlin(noiseTime * frequency, noiseSeed + index * 0x9E3779B9u);
    };
    Vector3 shift{channel(0, n.positionAmplitude.x, n.positionFrequency.x), channel(1, n.positionAmplitude.y, n.positionFrequency.y),
                  channel(2, n.positionAmplitude.z, n.positionFrequency.z)};
    Vector3 turn{channel(3, n.rotationAmplitude.x, n.rotationFrequency.x), channel(4, n.rotationAmplitude.y, n.rotationFrequency.y),
                 channel(5, n.rotationAmplitude.z, n.rotationFrequency.z)};
    position += rotation * shift;
    rotation = rotation * Quaternion::Euler(turn);
}

} // namespace Engine
