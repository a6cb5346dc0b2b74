#pragma once
// A window animation that scales the window's rectangle while its canvas group fades on its own.
#include "BaseScripts/Runtime/WindowService/WindowAnimation.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace Tovane::BaseServices::Windows {

class Scale : public WindowAnimation {
public:
    float fromAlpha = 0;
    float toAlpha = 1;
    Engine::Ease easeAlpha = Engine::Ease::Linear;
    float duration = 0.2f;
    Engine::Vector2 fromScale{1, 1};
    Engine::Vector2 toScale{1, 1};
    Engine::Ease easeScale = Engine::Ease::Linear;

    // The sequence holds only the scale: waiting for it or killing it leaves the fade alone.
    Engine::Sequence Play(Window& window) override;
};

} // namespace Tovane::BaseServices::Windows
