#include "game/expedition/PanelFade.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"

namespace Quellor::Game::PanelFade {

void FadeIn(Engine::CanvasGroup& group, float duration) {
    Engine::DOTween::Kill(group);
    group.gameObject().SetActive(true);
    Engine::DOFade(group, 1.0f, duration).From(0.0f).SetEase(Engine::Ease::InOutSine).SetId(group);
}

void FadeOut(Engine::CanvasGroup& group, float duration) {
    Engine::DOTween::Kill(group);
    Engine::Handle<Engine::CanvasGroup> faded(&group);
    Engine::DOFade(group, 0.0f, duration).From(1.0f).SetEase(Engine::Ease::InOutSine).SetId(group).OnComplete([faded] {
        if (faded) faded->gameObject().SetActive(false);
    });
}

} // namespace Quellor::Game::PanelFade
