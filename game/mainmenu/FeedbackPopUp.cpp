/*
 * Puts up one message at full opacity, waits, fades the text over half a second and then destroys
 * the object. Init starts the Hide task; a static flag, shared by all instances, makes Init drop a
 * popup requested while another is up.
 */
#include "game/mainmenu/FeedbackPopUp.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"

namespace Quellor::Game {

void FeedbackPopUp::Init(const std::string& text, bool /*isSuccess*/, float displayTime) {
    if (isShowing) {
        Engine::Destroy(&gameObject());
        return;
    }
    isShowing = true;
    transform().SetLocalScale({1, 1, 1});
    // A fade still running would keep lowering the alpha that is set to 1 below.
    KillTextTweens();
    popUpDisplayTime = displayTime;
    if (Engine::Text* label = popUpText.Get()) {
        Engine::Color color = label->color();
        color.a = 1;
        label->SetColor(color);
        label->SetText(text);
    }
    Hide().Forget(*this);
}

Engine::Task<void> FeedbackPopUp::Hide() {
    // Seconds become whole milliseconds: 3.0 waits 3000.
    co_await Engine::Delay(static_cast<int>(popUpDisplayTime * 1000.0f));
    Engine::Text* label = popUpText.Get();
    if (label == nullptr) {
        isShowing = false;
        Engine::Destroy(&gameObject());
        co_return;
    }
    // The fade can outlast the popup, so its callback goes through a handle and checks it.
    Engine::Handle<FeedbackPopUp> self(this);
    // The label as id is what lets KillTextTweens find this fade.
    Engine::DOFade(*label, 0.0f, 0.5f).SetId(label).OnComplete([self] {
        FeedbackPopUp* popUp = self.Get();
        if (popUp == nullptr) return;
        isShowing = false;
        popUp->KillTextTweens();
        Engine::Destroy(&popUp->gameObject());
    });
}

void FeedbackPopUp::KillTextTweens() {
    if (Engine::Text* label = popUpText.Get()) Engine::DOTween::Kill(label);
}

void FeedbackPopUp::OnDisable() {
    isShowing = false;
    KillTextTweens();
    if (!gameObject().IsDestroyRequested()) Engine::Destroy(&gameObject());
}

} // namespace Quellor::Game
