#pragma once
// The finished runs ("expedition_history_entity"), oldest first, for the menu's run history.
#include <string>
#include <vector>

#include "BaseScripts/Runtime/SaveService/JsonEntity.h"
#include "game/content/GameCharacterData.h"

namespace Quellor::Game {

class ExpeditionHistoryEntity : public Tovane::BaseServices::SaveServices::GeneralEntity<ExpeditionHistoryEntity> {
public:
    static constexpr const char* Key = "expedition_history_entity";
    static constexpr std::size_t MaxHistoryCount = 15;

    // One finished run: its heroes as last saved, the lives it ended with (0 after a lost last
    // fight) and its wins against bot players.
    struct ExpeditionHistoryData {
        std::vector<GameCharacterData> characterDatas;
        int health = 0;
        int winCount = 0;

        template <class V>
        void Visit(V& v) {
            v("characterDatas", characterDatas);
            v("health", health);
            v("winCount", winCount);
        }
    };

    std::vector<ExpeditionHistoryData> historyDatas;

    std::string Name() const override { return Key; }

    template <class V>
    void Visit(V& v) {
        v("historyDatas", historyDatas);
    }
};

} // namespace Quellor::Game
