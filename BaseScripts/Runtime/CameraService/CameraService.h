#pragma once
// The camera service, ticked by the locator every frame before the pool service: it keeps the
// registry of the scene's virtual cameras, follows the brain's live camera, and runs at most one
// switch wait and one shake at a time.
#include <memory>
#include <string>

#include "BaseScripts/Runtime/BaseService.h"
#include "BaseScripts/Runtime/CameraService/ICameraService.h"
#include "BaseScripts/Runtime/Interfaces/ITickable.h"
#include "engine/core/LifetimeToken.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/Component.h"
#include "engine/events/Subscription.h"
#include "engine/tasks/Cancellation.h"

namespace Tovane::BaseServices::CameraServices {

class CameraService : public BaseService, public ICameraService, public Interfaces::ITickable {
public:
    // Its routines are bound to `owner` (the locator), so that they are torn down with the
    // services; without an owner they run on by themselves.
    CameraService(CameraServiceSettings* settings, Engine::Component* owner);
    ~CameraService() override;

    CameraServiceSettings* Settings() const override { return _settings; }
    Engine::Camera* MainCamera() const override { return mainCamera.Get(); }
    const std::string& ActiveCameraKey() const override { return activeCameraKey; }
    Engine::VirtualCamera* ActiveVirtualCamera() const override { return activeVirtualCamera.Get(); }
    const VirtualCameraMap& VirtualCameras() const override { return virtualCameras; }

    Engine::Task<void> SwitchCamera(std::string targetCamera, bool stopShake = false) override;
    void ShakeCamera(float duration, float intensity, float freaquency, bool fadeOut) override;
    void InitializeCameras(Engine::Camera* camera, const CameraObjectMap& cameras,
                           std::string_view defaultCamera = {}) override;

    // The brain updates in the late step while the game is paused (time scale 0), else by itself.
    void Tick() override;
    // The brain's camera-live handler.
    void OnCameraActivated(Engine::Handle<Engine::VirtualCamera> liveCamera, Engine::Handle<Engine::VirtualCamera> previous);
    // Drives the live camera's noise; however it ends, the noise stage is left with no profile
    // and zero gains. Fails when no virtual camera is live.
    Engine::Task<void> ShakeActiveCameraAsync(float duration, float intensity, float freaquency, bool fadeOut,
                                              Engine::CancellationToken token);

private:
    void Run(Engine::Task<void> routine) const;
    Engine::Task<void> ShakeRoutine(float duration, float intensity, float freaquency, bool fadeOut);

    CameraServiceSettings* _settings;
    Engine::Handle<Engine::Component> routineOwner;
    Engine::Handle<Engine::Camera> mainCamera;
    Engine::Handle<Engine::CameraBrain> brain;
    Engine::Handle<Engine::VirtualCamera> activeVirtualCamera;
    std::string activeCameraKey;
    VirtualCameraMap virtualCameras;
    std::shared_ptr<Engine::CancellationTokenSource> shakeCancellationTokenSource;
    std::shared_ptr<Engine::CancellationTokenSource> switchCancellationTokenSource;
    // Counts shake requests, so that of two made within one frame only the later one runs.
    unsigned shakeRequests = 0;
    Engine::Subscription brainSubscription;
    Engine::LifetimeToken life;
};

} // namespace Tovane::BaseServices::CameraServices
