#pragma once
// Named virtual cameras of a scene: registered by the scene, switched with the rig's blends (the
// switch's task ends once the blend is over) and shaken through the live camera's noise stage.
#include <string>
#include <string_view>

#include "BaseScripts/Runtime/CameraService/CameraServiceSettings.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/json/OrderedMap.h"
#include "engine/tasks/Task.h"

namespace Tovane::BaseServices::CameraServices {

using VirtualCameraMap = Engine::OrderedMap<std::string, Engine::Handle<Engine::VirtualCamera>>;
// The scene's cameras by name, in the order they are registered.
using CameraObjectMap = Engine::OrderedMap<std::string, Engine::GameObject*>;

class ICameraService {
public:
    virtual ~ICameraService() = default;

    virtual CameraServiceSettings* Settings() const = 0;
    virtual Engine::Camera* MainCamera() const = 0;
    // The name of the camera that the service last made current.
    virtual const std::string& ActiveCameraKey() const = 0;
    // The live virtual camera as the brain last reported it.
    virtual Engine::VirtualCamera* ActiveVirtualCamera() const = 0;
    virtual const VirtualCameraMap& VirtualCameras() const = 0;

    // Activates the target camera alone and completes once it is live and the blend is over (at
    // the end of the frame when it already is). An unknown name is logged and faults the task
    // before any camera changes; a newer switch cancels one still waiting.
    virtual Engine::Task<void> SwitchCamera(std::string targetCamera, bool stopShake = false) = 0;
    // Starts a shake of the live camera a frame later, ending the one that runs; returns at once.
    virtual void ShakeCamera(float duration, float intensity, float freaquency, bool fadeOut) = 0;
    // Replaces the registry; with a default camera, only that camera's object is left active.
    virtual void InitializeCameras(Engine::Camera* mainCamera, const CameraObjectMap& cameras,
                                   std::string_view defaultCamera = {}) = 0;
};

} // namespace Tovane::BaseServices::CameraServices
