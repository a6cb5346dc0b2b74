#include "BaseScripts/Runtime/WindowService/SwipeOut.h"

#include "BaseScripts/Runtime/WindowService/Window.h"
#include "BaseScripts/Runtime/WindowService/WindowAnimationTweens.h"
#include "engine/tween/Tweening.h"

namespace Tovane::BaseServices::Windows {

Engine::Sequence SwipeOut::Play(Window& window) {
    if (Engine::CanvasGroup* group = window.CanvasGroup())
        WindowAnimationTweens::Alpha(*group, fromAlpha, toAlpha, duration).SetEase(easeAlpha);
    const Engine::Vector3 target = window.TargetPosition();
    const Engine::Vector3 offset(positionOffset.x, positionOffset.y, 0);
    Engine::Sequence sequence = Engine::DOTween::Sequence();
    sequence.Append(WindowAnimationTweens::Move(window.transform(), target, target + offset, duration).SetEase(easePosition));
    return sequence;
}

} // namespace Tovane::BaseServices::Windows
