#pragma once
// What a window's show or hide animation does: build and start its tweens on the window.
#include "engine/tween/Sequence.h"

namespace Tovane::BaseServices::Windows {

class Window;

class IWindowAnimation {
public:
    virtual ~IWindowAnimation() = default;
    // Starts at once; the start values are applied before the first frame of the tweens.
    virtual Engine::Sequence Play(Window& window) = 0;
};

} // namespace Tovane::BaseServices::Windows
