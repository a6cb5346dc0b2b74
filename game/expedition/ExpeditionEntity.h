#pragma once
// The saved running expedition ("expedition_entity"): the player's heroes, items, power-ups,
// gold, lives, the round to continue at and the fights fought so far. A fresh install holds a
// completed (empty) run.
#include <optional>
#include <string>
#include <vector>

#include "BaseScripts/Runtime/SaveService/JsonEntity.h"
#include "engine/json/OrderedMap.h"
#include "game/battle/CombatHistory.h"
#include "game/content/GameCharacterData.h"
#include "game/content/StatModifier.h"

namespace Quellor::Game {

class ExpeditionEntity : public Tovane::BaseServices::SaveServices::GeneralEntity<ExpeditionEntity> {
public:
    static constexpr const char* Key = "expedition_entity";

    std::vector<GameCharacterData> characterDatas;
    std::vector<std::string> itemDatas;
    Engine::OrderedMap<std::string, StatModifier> powerUps;
    int gold = 0;
    int health = 0;
    int round = 0;
    int shopDataIndex = 0;
    // Absent (null) in a run entity that was never written; reads as no fights.
    std::optional<std::vector<CombatHistory>> combatResults;
    bool hasGainedLastRoundGold = false;
    bool isCompleted = true;

    std::string Name() const override { return Key; }

    // The fights of the run, empty when none were ever recorded.
    const std::vector<CombatHistory>& CombatResults() const {
        static const std::vector<CombatHistory> none;
        return combatResults ? *combatResults : none;
    }

    template <class V>
    void Visit(V& v) {
        v("characterDatas", characterDatas);
        v("itemDatas", itemDatas);
        v("powerUps", powerUps);
        v("gold", gold);
        v("health", health);
        v("round", round);
        v("shopDataIndex", shopDataIndex);
        v("combatResults", combatResults);
        v("hasGainedLastRoundGold", hasGainedLastRoundGold);
        v("isCompleted", isCompleted);
    }
};

} // namespace Quellor::Game
