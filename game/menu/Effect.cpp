#include "game/menu/Effect.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/UITweens.h"

namespace Quellor::Game {

void Effect::OnEnable() {
    if (useShake) DoShake();
    if (usePunch) DoPunch();
    if (useFade && canvasGroup) DoFade();
    if (useRotate) DoRotate();
    if (useScale) DoScale();
}

void Effect::OnDisable() { Engine::DOTween::Kill(transform()); }

void Effect::DoShake() {
    Engine::DOShakePosition(transform(), shakeDuration, shakeStrength, shakeVibrato, shakeRandomness, false, true)
        .SetDelay(delay)
        .SetLoops(Loops(), Engine::LoopType::Restart)
        .SetEase(Engine::Ease::Linear);
}

void Effect::DoPunch() {
    Engine::DOPunchScale(transform(), punchStrength, punchDuration, punchVibrato, punchElasticity)
        .SetDelay(delay)
        .SetLoops(Loops(), Engine::LoopType::Restart)
        .SetEase(Engine::Ease::OutElastic);
}

void Effect::DoFade() {
    Engine::CanvasGroup* group = canvasGroup.Get();
    if (group == nullptr) return;
    group->alpha = fadeMin;
    Engine::DOFade(*group, fadeMax, fadeDuration)
        .SetDelay(delay)
        .SetLoops(Loops(), Engine::LoopType::Yoyo)
        .SetEase(Engine::Ease::InOutSine);
}

void Effect::DoRotate() {
    Engine::DORotate(transform(), transform().eulerAngles() + rotateAxis, rotateDuration, Engine::RotateMode::FastBeyond360)
        .SetDelay(delay)
        .SetLoops(Loops(), Engine::LoopType::Incremental)
        .SetEase(Engine::Ease::Linear);
}

void Effect::DoScale() {
    Engine::DOScale(transform(), scaleTo, scaleDuration)
        .SetDelay(delay)
        .SetLoops(Loops(), Engine::LoopType::Yoyo)
        .SetEase(Engine::Ease::InOutSine);
}

} // namespace Quellor::Game
