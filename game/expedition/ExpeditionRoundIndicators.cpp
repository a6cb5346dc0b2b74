#include "game/expedition/ExpeditionRoundIndicators.h"

#include "BaseScripts/Runtime/PoolService/IPoolService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/battle/CombatManager.h"
#include "game/expedition/ExpeditionManager.h"
#include "game/expedition/TrophyUI.h"

namespace Quellor::Game {

namespace {

using Tovane::BaseServices::TovaneServices;

} // namespace

void ExpeditionRoundIndicators::Start() {
    if (ExpeditionManager* run = ExpeditionManager::Instance()) {
        run->onRoundStart.Subscribe(*this, [this](int round, const RoundData& data) { OnRoundStart(round, data); });
        run->onSwitchToCombat.Subscribe(*this, [this](int round, const RoundData& data) { OnSwitchToCombat(round, data); });
    }
}

Engine::GameObject* ExpeditionRoundIndicators::SpawnUnderStrip(const Engine::PrefabRef& prefab) {
    if (!prefab) return nullptr;
    auto* pool = TovaneServices::PoolService();
    Engine::GameObject* copy = pool != nullptr ? pool->Spawn(prefab) : &prefab->Instantiate();
    if (copy == nullptr) return nullptr;
    if (indicatorsParent) copy->transform().SetParent(indicatorsParent.Get(), false);
    copy->transform().SetAsLastSibling();
    return copy;
}

void ExpeditionRoundIndicators::ReturnMarkers() {
    auto* pool = TovaneServices::PoolService();
    for (auto* list : {&trophyUIs, &betweenUIs}) {
        for (const Engine::Handle<Engine::GameObject>& shown : *list) {
            if (!shown) continue;
            if (pool != nullptr)
                pool->Despawn(shown.Get(), 0.0f);
            else
                Engine::Destroy(shown.Get());
        }
        list->clear();
    }
}

void ExpeditionRoundIndicators::OnRoundStart(int, const RoundData&) {
    gameObject().SetActive(true);
    // The pin lives on a marker while shown; it comes home first so the pool does not take it.
    if (pinTransform) pinTransform->SetParent(&transform(), true);
    ReturnMarkers();

    const ExpeditionManager* run = ExpeditionManager::Instance();
    if (run == nullptr) return;
    static const std::vector<CombatHistory> none;
    const CombatManager* combat = CombatManager::Instance();
    const std::vector<CombatHistory>& history = combat != nullptr ? combat->CombatResults() : none;
    const int r = run->round;
    const int first = r >= 1 ? -2 : -1;
    for (int i = first; i < first + MarkerCount; ++i) {
        std::string sprite;
        TrophyUI::State state = TrophyUI::State::Locked;
        if (r + i < 0) {
            sprite = expeditionStartIndicator;
            state = TrophyUI::State::Win;
        } else if (i < 0) {
            const int entry = static_cast<int>(history.size()) + i;
            if (entry >= 0) {
                const CombatHistory& fight = history[static_cast<std::size_t>(entry)];
                sprite = fight.combatType == CombatType::Monster ? monsterRoundSprite : enemyRoundSprite;
                state = fight.hasWin ? TrophyUI::State::Win : TrophyUI::State::Lose;
            } else {
                // A history shorter than the rounds behind (a damaged save): the round shows its
                // kind, locked, rather than a result nobody recorded.
                const RoundData* past = run->GetRoundData(r + i);
                sprite = past != nullptr && past->isMonsterRound ? monsterRoundSprite : enemyRoundSprite;
            }
        } else {
            const RoundData* coming = run->GetRoundData(r + i);
            if (coming == nullptr) break;
            sprite = coming->isMonsterRound ? monsterRoundSprite : enemyRoundSprite;
        }

        Engine::GameObject* marker = SpawnUnderStrip(trophyUI);
        if (marker == nullptr) {
            Engine::Log::Error("ExpeditionRoundIndicators: no round marker template");
            return;
        }
        if (auto* trophy = marker->GetComponent<TrophyUI>()) {
            trophy->SetSprite(sprite);
            trophy->Setup(state);
        }
        trophyUIs.emplace_back(marker);
        if (i == 0 && pinTransform) {
            pinTransform->gameObject().SetActive(true);
            pinTransform->SetParent(&marker->transform(), true);
            pinTransform->SetAnchoredPosition({0, 0});
        }
        if (Engine::GameObject* spacer = SpawnUnderStrip(betweenRoundsIndicator)) betweenUIs.emplace_back(spacer);
    }
}

void ExpeditionRoundIndicators::OnSwitchToCombat(int, const RoundData&) { gameObject().SetActive(false); }

} // namespace Quellor::Game
