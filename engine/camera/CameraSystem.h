#pragma once
// The camera module's part of the frame: at the late stage (after LateUpdate) it moves every
// target group to its centre, then lets every brain pick, blend and write its camera. One object
// for the process; every camera component adds it to the running application, so a new
// application (a restart, the next test) picks it up again.
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Object.h"
#include "engine/core/EngineContext.h"

namespace Engine {

class CameraBrain;
class TargetGroup;
class VirtualCamera;

class CameraSystem : public IEngineSystem {
public:
    static constexpr ContextSlot Slot = ContextSlot::CameraSystem;
    static CameraSystem& Instance();
    // Adds the system to the current application; harmless when already there.
    static void EnsureRegistered();

    void OnLateStage() override;

    // Enabled components, kept by their OnEnable/OnDisable.
    static void Add(VirtualCamera& camera);
    static void Remove(VirtualCamera& camera);
    static void Add(TargetGroup& group);
    static void Remove(TargetGroup& group);
    static void Add(CameraBrain& brain);
    static void Remove(CameraBrain& brain);

    // The camera a brain should show: the highest priority among the active and enabled virtual
    // cameras, the most recently enabled one among equals; null when there is none.
    static Handle<VirtualCamera> PickLiveCamera();

private:
    std::vector<Handle<VirtualCamera>> cameras;
    std::vector<Handle<TargetGroup>> groups;
    std::vector<Handle<CameraBrain>> brains;
};

} // namespace Engine
