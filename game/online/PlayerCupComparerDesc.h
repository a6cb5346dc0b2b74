#pragma once
// Orders board rows by cups, most first; a row without cups goes after every row with cups.
#include "game/online/PlayerData.h"

namespace Quellor::Game {

struct PlayerCupComparerDesc {
    // True when a goes before b.
    bool operator()(const PlayerData& a, const PlayerData& b) const {
        if (!b.PlayerCup) return a.PlayerCup.has_value();
        if (!a.PlayerCup) return false;
        return *a.PlayerCup > *b.PlayerCup;
    }
};

} // namespace Quellor::Game
