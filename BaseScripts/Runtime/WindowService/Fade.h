#pragma once
// A window animation that fades the window's canvas group from one alpha to another.
#include "BaseScripts/Runtime/WindowService/WindowAnimation.h"
#include "engine/tween/Ease.h"

namespace Tovane::BaseServices::Windows {

class Fade : public WindowAnimation {
public:
    float from = 0;
    float to = 1;
    float duration = 0.2f;
    Engine::Ease ease = Engine::Ease::Linear;

    // The sequence holds the fade and carries the ease; it is killed at a step's end once the
    // window has no canvas group any more.
    Engine::Sequence Play(Window& window) override;
};

} // namespace Tovane::BaseServices::Windows
