#pragma once
// Tweens that move nothing by themselves: a number handed to a callback, and a delayed call.
#include <functional>

#include "engine/tween/Tween.h"

namespace Engine::DOVirtual {

// Runs a float from `from` to `to`, passing each step's value to `onVirtualUpdate`.
Tween Float(float from, float to, float duration, std::function<void(float)> onVirtualUpdate);
// Calls `callback` after `delay` seconds (unscaled unless `ignoreTimeScale` is false); with
// SetLoops it calls again after each further `delay`.
Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = true);

} // namespace Engine::DOVirtual
