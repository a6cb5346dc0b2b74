#pragma once
// A window's configuration: the animations it shows and hides with.
#include <memory>
#include <string>

#include "BaseScripts/Runtime/WindowService/WindowAnimation.h"

namespace Tovane::BaseServices::Windows {

struct WindowConfig {
    // The configuration's name, as the window settings refer to it.
    std::string name;
    std::shared_ptr<WindowAnimation> ShowAnimation;
    std::shared_ptr<WindowAnimation> HideAnimation;
};

} // namespace Tovane::BaseServices::Windows
