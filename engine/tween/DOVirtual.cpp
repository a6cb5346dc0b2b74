#include "engine/tween/DOVirtual.h"

#include "engine/tween/DOTween.h"

namespace Engine::DOVirtual {

Tween Float(float from, float to, float duration, std::function<void(float)> onVirtualUpdate) {
    if (!onVirtualUpdate) onVirtualUpdate = [](float) {};
    return DOTween::To<float>([from] { return from; }, std::move(onVirtualUpdate), to, duration);
}

Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    Sequence sequence = DOTween::Sequence();
    sequence.InsertCallback(delay, std::move(callback)).SetUpdate(ignoreTimeScale);
    return sequence;
}

} // namespace Engine::DOVirtual
