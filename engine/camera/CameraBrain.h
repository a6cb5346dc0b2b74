#pragma once
// Sits on the real camera and shows the live virtual camera on it: each late stage it picks the
// highest-priority active virtual camera (the most recently enabled among equals), blends from the
// previous one, and writes the pose into its transform and the lens into its Camera.
#include <optional>
#include <string>
#include <vector>

#include "engine/camera/CameraBlend.h"
#include "engine/camera/CameraState.h"
#include "engine/core/Component.h"
#include "engine/events/Event.h"

namespace Engine {

class Camera;
class VirtualCamera;

// Kept for the game's settings; every brain runs at the late stage, after LateUpdate.
enum class BrainUpdateMethod { FixedUpdate, LateUpdate, SmartUpdate };

class CameraBrain : public Component {
public:
    CameraBlendDefinition DefaultBlend;
    // Searched before DefaultBlend: from->to by name first, then any->to, then from->any.
    std::vector<CustomBlend> CustomBlends;
    BrainUpdateMethod updateMode = BrainUpdateMethod::LateUpdate;
    // Blends and noise run on the unscaled clock (they go on while the game is paused).
    bool IgnoreTimeScale = false;

    // (newCam, previousCam) when another virtual camera becomes live; previousCam is null when none
    // was live (or it is gone). Raised after the frame's pose is written; nothing is raised when no
    // camera is left.
    Event<Handle<VirtualCamera>, Handle<VirtualCamera>> CameraActivatedEvent;

    Handle<VirtualCamera> ActiveVirtualCamera() const { return live; }
    bool IsBlending() const { return blend.has_value(); }
    // Empty when not blending.
    std::optional<CameraBlend> ActiveBlend() const;
    // The pose and lens written last.
    const CameraState& CurrentCameraState() const { return output; }
    // The Camera on the brain's object; null when there is none (only the transform moves then).
    Camera* OutputCamera() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CameraSystem;
    struct Blend {
        CameraBlend info;
        // The outgoing pose: kept up to date while the outgoing camera still runs, frozen otherwise
        // (destroyed or disabled, or an interrupted blend).
        CameraState fromState;
        bool fromRuns = false;
    };

    void UpdateBrain();
    CameraBlendDefinition LookupBlend(const std::string& fromName, const std::string& toName) const;
    void WriteOutput();

    Handle<VirtualCamera> live;
    std::string liveName;
    bool hasOutput = false;
    std::optional<Blend> blend;
    CameraState output;
};

} // namespace Engine
