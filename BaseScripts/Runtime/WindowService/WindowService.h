#pragma once
// The window service: finds the window canvas when it is built and keeps it.
#include "BaseScripts/Runtime/BaseService.h"
#include "BaseScripts/Runtime/WindowService/IWindowService.h"
#include "engine/core/Object.h"

namespace Tovane::BaseServices::Windows {

class WindowService : public BaseService, public IWindowService {
public:
    // Without a window canvas in the open scenes it logs an error and goes on without one.
    explicit WindowService(WindowServiceSettings* settings);

    WindowCanvas* Canvas() const override { return canvas.Get(); }
    WindowServiceSettings* Settings() const override { return settings; }

private:
    WindowServiceSettings* settings;
    Engine::Handle<WindowCanvas> canvas;
};

} // namespace Tovane::BaseServices::Windows
