#include "game/expedition/MonsterEncounterUI.h"

#include "engine/core/GameObject.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/UITweens.h"
#include "game/battle/CombatManager.h"

namespace Quellor::Game {

void MonsterEncounterUI::Show() { ShowAsync().Forget(*this); }

void MonsterEncounterUI::OnDestroy() { Engine::DOTween::Kill(*this); }

Engine::Task<void> MonsterEncounterUI::ShowAsync() {
    if (panelGroup) {
        panelGroup->gameObject().SetActive(true);
        Engine::DOFade(*panelGroup, 1.0f, 0.5f).From(0.0f);
    }
    if (mainSectionCanvasGroup) mainSectionCanvasGroup->gameObject().SetActive(false);
    co_await Engine::Delay(500);

    if (screenGlow)
        Engine::DOFade(*screenGlow, 0.0f, 0.5f)
            .SetEase(Engine::Ease::InOutSine)
            .SetLoops(-1, Engine::LoopType::Yoyo)
            .SetId(*this);
    co_await Engine::Delay(500);

    if (mainSection) {
        mainSection->gameObject().SetActive(true);
        mainSection->SetLocalScale({1.3f, 1.3f, 1.3f});
    }
    if (mainSectionCanvasGroup) {
        mainSectionCanvasGroup->gameObject().SetActive(true);
        Engine::DOFade(*mainSectionCanvasGroup, 1.0f, 0.35f).From(0.0f).SetEase(Engine::Ease::InOutSine);
    }
    co_await Engine::Delay(70);

    if (mainSection) Engine::DOScale(*mainSection, RestingScale, 0.35f).SetEase(Engine::Ease::OutBack);
    co_await Engine::Delay(2000);

    if (panelGroup) co_await Engine::DOFade(*panelGroup, 0.0f, 0.3f).AwaitCompletion();
    if (panelGroup) panelGroup->gameObject().SetActive(false);
    Engine::DOTween::Kill(*this);
    co_await Engine::Delay(300, Engine::DelayType::RealTime);
    if (CombatManager* combat = CombatManager::Instance()) combat->StartCombat();
}

} // namespace Quellor::Game
