#pragma once
// The saved league board ("leaderboard_system"): the rows of the last board query, most cups
// first, and when that query was made (Unix seconds, UTC).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "BaseScripts/Runtime/SaveService/JsonEntity.h"
#include "game/online/PlayerData.h"

namespace Quellor::Game {

class LeaderboardSystemEntity : public Tovane::BaseServices::SaveServices::GeneralEntity<LeaderboardSystemEntity> {
public:
    static constexpr const char* Key = "leaderboard_system";

    // Never set; kept so the saved text has its place.
    std::optional<std::string> currentLeague;
    std::int64_t lastFetchTime = 0;
    std::vector<PlayerData> leaguePlayers;

    std::string Name() const override { return Key; }

    template <class V>
    void Visit(V& v) {
        v("currentLeague", currentLeague);
        v("lastFetchTime", lastFetchTime);
        v("leaguePlayers", leaguePlayers);
    }
};

} // namespace Quellor::Game
