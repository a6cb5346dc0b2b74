#pragma once
// Named virtual cameras and switches between them. (The camera rig comes with the presentation
// layer; for now the service holds its settings and the current camera's name.)
#include <string>

#include "BaseScripts/Runtime/CameraService/CameraServiceSettings.h"

namespace Tovane::BaseServices::CameraServices {

class ICameraService {
public:
    virtual ~ICameraService() = default;

    virtual CameraServiceSettings* Settings() const = 0;
    // The name of the camera that the service last made current.
    virtual const std::string& ActiveCameraKey() const = 0;
};

} // namespace Tovane::BaseServices::CameraServices
