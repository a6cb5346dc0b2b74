#include "BaseScripts/Runtime/WindowService/Fade.h"

#include "BaseScripts/Runtime/WindowService/Window.h"
#include "BaseScripts/Runtime/WindowService/WindowAnimationTweens.h"
#include "engine/tween/Tweening.h"

namespace Tovane::BaseServices::Windows {

Engine::Sequence Fade::Play(Window& window) {
    Engine::Sequence sequence = Engine::DOTween::Sequence();
    if (Engine::CanvasGroup* group = window.CanvasGroup())
        sequence.Append(WindowAnimationTweens::Alpha(*group, from, to, duration).SetEase(Engine::Ease::Linear));
    // The ease is the sequence's, so the held fade runs linearly under it.
    sequence.SetEase(ease);
    Engine::Handle<Window> owner(window);
    Engine::Sequence self = sequence;
    sequence.OnStepComplete([owner, self] {
        Window* w = owner.Get();
        if (w == nullptr || w->CanvasGroup() == nullptr) self.Kill();
    });
    return sequence;
}

} // namespace Tovane::BaseServices::Windows
