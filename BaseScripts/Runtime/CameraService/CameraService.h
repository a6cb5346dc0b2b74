#pragma once
// The camera service, ticked by the locator every frame before the pool service.
#include <string>

#include "BaseScripts/Runtime/BaseService.h"
#include "BaseScripts/Runtime/CameraService/ICameraService.h"
#include "BaseScripts/Runtime/Interfaces/ITickable.h"

namespace Tovane::BaseServices::CameraServices {

class CameraService : public BaseService, public ICameraService, public Interfaces::ITickable {
public:
    explicit CameraService(CameraServiceSettings* settings) : _settings(settings) {}

    CameraServiceSettings* Settings() const override { return _settings; }
    const std::string& ActiveCameraKey() const override { return activeCameraKey; }
    void Tick() override {}

private:
    CameraServiceSettings* _settings;
    std::string activeCameraKey;
};

} // namespace Tovane::BaseServices::CameraServices
