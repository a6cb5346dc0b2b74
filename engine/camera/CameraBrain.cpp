#include "engine/camera/CameraBrain.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraSystem.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"

namespace Engine {

namespace {
// A blend whose clock reaches its time within float rounding is done.
constexpr float BlendEpsilon = 1e-5f;
} // namespace

void CameraBrain::Awake() {
    CameraSystem::EnsureRegistered();
    output = {transform().position(), transform().rotation(), {}};
    if (Camera* cam = OutputCamera())
        output.lens = {cam->fieldOfView, cam->orthographicSize, cam->nearClipPlane, cam->farClipPlane};
}

void CameraBrain::OnEnable() { CameraSystem::Add(*this); }
void CameraBrain::OnDisable() { CameraSystem::Remove(*this); }

Camera* CameraBrain::OutputCamera() const { return gameObject().GetComponent<Camera>(); }

std::optional<CameraBlend> CameraBrain::ActiveBlend() const {
    if (!blend) return std::nullopt;
    return blend->info;
}

CameraBlendDefinition CameraBrain::LookupBlend(const std::string& fromName, const std::string& toName) const {
    const CustomBlend* anyToThis = nullptr;
    const CustomBlend* thisToAny = nullptr;
    for (const auto& b : CustomBlends) {
        if (b.from == fromName && b.to == toName) return b.blend;
        if (anyToThis == nullptr && b.from.empty() && b.to == toName) anyToThis = &b;
        if (thisToAny == nullptr && b.from == fromName && b.to.empty()) thisToAny = &b;
    }
    if (anyToThis != nullptr) return anyToThis->blend;
    if (thisToAny != nullptr) return thisToAny->blend;
    return DefaultBlend;
}

void CameraBrain::UpdateBrain() {
    const float dt = IgnoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    Camera* cam = OutputCamera();
    const float aspect = cam != nullptr ? cam->aspect()
                                        : static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
    const bool orthographic = cam != nullptr && cam->orthographic;

    if (blend) blend->info.time += dt;

    Handle<VirtualCamera> next = CameraSystem::PickLiveCamera();
    Handle<VirtualCamera> previous = live;
    bool activated = false;
    if (next && next != live) {
        const std::string nextName = next->Name();
        CameraBlendDefinition definition = LookupBlend(hasOutput ? liveName : std::string(), nextName);
        if (hasOutput && !definition.IsCut()) {
            Blend b;
            b.info = {previous, next, definition.style, definition.time, 0.0f};
            // An interrupted blend goes on from where the view is now.
            b.fromState = output;
            b.fromRuns = !blend && previous;
            blend = b;
        } else {
            blend.reset();
        }
        live = next;
        liveName = nextName;
        activated = true;
    } else if (!next) {
        live = nullptr;
    }

    if (VirtualCamera* target = live.Get()) {
        CameraState to = target->UpdateCameraState(dt, aspect, orthographic);
        if (blend && blend->info.time + BlendEpsilon >= blend->info.duration) blend.reset();
        if (blend) {
            VirtualCamera* from = blend->info.from.Get();
            if (blend->fromRuns && from != nullptr && from->isActiveAndEnabled())
                blend->fromState = from->UpdateCameraState(dt, aspect, orthographic);
            else
                blend->fromRuns = false;
            output = CameraState::Lerp(blend->fromState, to, blend->info.BlendWeight());
        } else {
            output = to;
        }
        hasOutput = true;
        WriteOutput();
    } else {
        blend.reset();
    }

    if (activated) CameraActivatedEvent.Raise(live, previous);
}

void CameraBrain::WriteOutput() {
    transform().SetPosition(output.position);
    transform().SetRotation(output.rotation);
    if (Camera* cam = OutputCamera()) {
        cam->fieldOfView = output.lens.fieldOfView;
        cam->orthographicSize = output.lens.orthographicSize;
        cam->nearClipPlane = output.lens.nearClipPlane;
        cam->farClipPlane = output.lens.farClipPlane;
    }
}

} // namespace Engine
