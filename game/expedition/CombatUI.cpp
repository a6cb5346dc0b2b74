#include "game/expedition/CombatUI.h"

#include "engine/core/GameObject.h"
#include "game/battle/EnemyManager.h"
#include "game/expedition/ExpeditionManager.h"
#include "game/expedition/PanelFade.h"
#include "game/expedition/PlayerStatsUI.h"

using Quellor::Game::EnemyManager;
using Quellor::Game::ExpeditionManager;

void CombatUI::Setup() {
    const EnemyManager* enemies = EnemyManager::Instance();
    if (enemies == nullptr) return;
    const ExpeditionManager* run = ExpeditionManager::Instance();
    if (Quellor::Game::PlayerStatsUI* stats = enemyStats.Get()) {
        stats->gameObject().SetActive(true);
        if (run != nullptr && run->GetRoundData().isMonsterRound)
            stats->Setup(MonsterHordeName, monsterIcon);
        else
            stats->Setup(enemies->PlayerName(), enemies->PlayerIcon());
    }
    if (Engine::Text* text = roundText.Get(); text != nullptr && run != nullptr)
        text->SetText("Round " + std::to_string(run->round + 1));
}

void CombatUI::Show() {
    if (!isHidden) return;
    isHidden = false;
    if (Engine::CanvasGroup* group = canvasGroup.Get()) Quellor::Game::PanelFade::FadeIn(*group, ShowSeconds);
}

void CombatUI::Hide() {
    if (isHidden) return;
    isHidden = true;
    if (Engine::CanvasGroup* group = canvasGroup.Get()) Quellor::Game::PanelFade::FadeOut(*group, HideSeconds);
}
