#pragma once
// A window animation that moves the window in from an offset to where it was placed, while its
// canvas group fades on its own.
#include "BaseScripts/Runtime/WindowService/WindowAnimation.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace Tovane::BaseServices::Windows {

class SwipeIn : public WindowAnimation {
public:
    float fromAlpha = 0;
    float toAlpha = 1;
    Engine::Ease easeAlpha = Engine::Ease::Linear;
    float duration = 0.2f;
    Engine::Vector2 positionOffset;
    bool direction = true; // kept with the asset; the offset alone says where from
    Engine::Ease easePosition = Engine::Ease::Linear;

    // From the window's target position plus the offset to the target position.
    Engine::Sequence Play(Window& window) override;
};

} // namespace Tovane::BaseServices::Windows
