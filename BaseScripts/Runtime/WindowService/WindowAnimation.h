#pragma once
// Base of the window animation assets (Fade, Scale, SwipeIn, SwipeOut); each is a small asset
// named in a window configuration.
#include <string>

#include "BaseScripts/Runtime/WindowService/IWindowAnimation.h"

namespace Tovane::BaseServices::Windows {

class WindowAnimation : public IWindowAnimation {
public:
    // The asset's name, as configurations refer to it.
    std::string name;
};

} // namespace Tovane::BaseServices::Windows
