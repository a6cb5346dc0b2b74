#pragma once
// The battle scene's fading panels: a show kills the running fade of the panel's canvas group,
// activates the group's object and fades it in; a hide fades it out and deactivates it at the
// end. The canvas group is the tween id, so the newer call always wins.
namespace Engine {
class CanvasGroup;
}

namespace Quellor::Game::PanelFade {

void FadeIn(Engine::CanvasGroup& group, float duration);
void FadeOut(Engine::CanvasGroup& group, float duration);

} // namespace Quellor::Game::PanelFade
