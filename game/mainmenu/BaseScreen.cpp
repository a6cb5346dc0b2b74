/*
 * Switches a screen's visibility either at once or through an alpha fade, changing its
 * clickability before the fade starts so that a leaving screen takes no more clicks. Without a
 * canvas group the fades finish immediately and only the active state changes.
 */
#include "game/mainmenu/BaseScreen.h"

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/UITweens.h"

namespace Quellor::Game {

namespace {

void SetInteraction(Engine::CanvasGroup* group, bool on) {
    if (group == nullptr) return;
    group->interactable = on;
    group->blocksRaycasts = on;
}

} // namespace

void BaseScreen::Show() {
    SetInteraction(canvasGroup.Get(), true);
    if (Engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = 1.0f;
    gameObject().SetActive(true);
}

void BaseScreen::Hide() {
    SetInteraction(canvasGroup.Get(), false);
    gameObject().SetActive(false);
}

Engine::Task<void> BaseScreen::FadeTo(float from, float to) {
    Engine::CanvasGroup* group = canvasGroup.Get();
    if (group == nullptr) co_return;
    // The group is the tween id: a new fade of the same screen cuts off the one before.
    Engine::DOTween::Kill(Engine::TweenId(group));
    // The fade restarts at its fixed end: a fade-in cut off at alpha 0.4 by FadeOut jumps to 1
    // before it falls.
    group->alpha = from;
    auto fade = Engine::DOFade(*group, to, fadeDuration).SetId(Engine::TweenId(group));
    auto done = fade.AwaitCompletion();
    co_await done;
}

Engine::Task<void> BaseScreen::FadeOut() {
    // The screen can be destroyed while the fade is awaited, so it is reached through a handle
    // afterwards.
    const Engine::Handle<BaseScreen> self(this);
    SetInteraction(canvasGroup.Get(), false);
    auto fade = FadeTo(1.0f, 0.0f);
    co_await fade;
    if (BaseScreen* screen = self.Get()) screen->gameObject().SetActive(false);
}

Engine::Task<void> BaseScreen::FadeIn() {
    SetInteraction(canvasGroup.Get(), true);
    gameObject().SetActive(true);
    auto fade = FadeTo(0.0f, 1.0f);
    co_await fade;
}

void BaseScreen::OnDestroy() {
    if (Engine::CanvasGroup* group = canvasGroup.Get()) Engine::DOTween::Kill(Engine::TweenId(group));
}

} // namespace Quellor::Game
