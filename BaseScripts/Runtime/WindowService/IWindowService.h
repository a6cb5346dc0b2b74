#pragma once
// Popup windows created from templates by string id under the one window canvas. (Creating,
// showing and closing windows come with the windows themselves.)
#include "BaseScripts/Runtime/WindowService/WindowCanvas.h"
#include "BaseScripts/Runtime/WindowService/WindowServiceSettings.h"

namespace Tovane::BaseServices::Windows {

class IWindowService {
public:
    virtual ~IWindowService() = default;

    // The canvas object windows are placed under; null when the open scenes have none.
    virtual WindowCanvas* Canvas() const = 0;
    virtual WindowServiceSettings* Settings() const = 0;
};

} // namespace Tovane::BaseServices::Windows
