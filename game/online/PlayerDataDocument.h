#pragma once
// The cloud document of a profile ("users"/<user id>): "player_id", "player_name", "player_cup"
// (an integer or null) and "player_icon" (a string or null). Read field by field: a field that is
// absent, null or of the wrong kind reads as null (none for the cups), and the others stand.
#include "engine/json/Json.h"
#include "game/online/PlayerData.h"

namespace Quellor::Game {

class PlayerDataDocument {
public:
    static constexpr const char* Collection = "users";

    // All four fields, nulls included, so a merge-write sets every one; the name is capped.
    static Engine::Json ToFields(const PlayerData& playerData);
    // A wrong field is logged "CloudDatabaseProvider:ToPlayerData: ..." and read as null.
    static PlayerData ToPlayerData(const Engine::Json& fields);
};

} // namespace Quellor::Game
