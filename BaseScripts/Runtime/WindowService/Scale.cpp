#include "BaseScripts/Runtime/WindowService/Scale.h"

#include "BaseScripts/Runtime/WindowService/Window.h"
#include "BaseScripts/Runtime/WindowService/WindowAnimationTweens.h"
#include "engine/tween/Tweening.h"

namespace Tovane::BaseServices::Windows {

Engine::Sequence Scale::Play(Window& window) {
    if (Engine::CanvasGroup* group = window.CanvasGroup())
        WindowAnimationTweens::Alpha(*group, fromAlpha, toAlpha, duration).SetEase(easeAlpha);
    Engine::Sequence sequence = Engine::DOTween::Sequence();
    sequence.Insert(0, WindowAnimationTweens::ScaleXY(window.transform(), fromScale, toScale, duration).SetEase(easeScale));
    return sequence;
}

} // namespace Tovane::BaseServices::Windows
