#pragma once
// Plays one fight of the fight scene headless under a seed: the two teams given as a fight
// document ({"players": [...], "enemies": [...]}), written to the session's data folder. Used by
// the balance tool's duels and its demo-fight count.
#include <cstdint>
#include <optional>

#include "engine/json/Json.h"

namespace BalanceTool {

class FightTally {
public:
    // True when the players' side won, false when the enemies' did; nothing when the fight never
    // opened or never ended.
    static std::optional<bool> PlayFight(std::uint64_t seed, const Engine::Json& teams);
    // A one-character team record.
    static Engine::Json Record(const std::string& characterId, int stars, int x, int z);
};

} // namespace BalanceTool
