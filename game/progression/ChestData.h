#pragma once
// One chest: its key, ready notification, configuration id, unlock time (UTC), type and, for a
// scripted chest, its fixed contents (none for a chest whose contents are drawn on opening).
#include <optional>
#include <string>
#include <vector>

#include "engine/json/DateTime.h"
#include "game/content/ChestType.h"
#include "game/content/RewardData.h"

namespace Quellor::Game {

class ChestData {
public:
    std::string id;
    int notificationId = -1;
    std::string chestId;
    Engine::DateTime unlockTime;
    ChestType type = ChestType::Small;
    std::optional<std::vector<RewardData>> rewardDatas;

    template <class V>
    void Visit(V& v) {
        v("id", id);
        v("notificationId", notificationId);
        v("chestId", chestId);
        v("unlockTime", unlockTime);
        v("type", type);
        v("rewardDatas", rewardDatas);
    }
};

} // namespace Quellor::Game
