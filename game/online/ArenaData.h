#pragma once
// The scenery of one arena: the battle scene builds its template around the board, and the menu's
// league button shows its icon. Each league names one.
#include <string>

#include "engine/core/Prefab.h"

namespace Quellor::Game {

struct ArenaData {
    std::string ArenaId;
    Engine::PrefabRef ArenaPrefab;
    // A sprite name of the sprite registry.
    std::string arenaIcon;
};

} // namespace Quellor::Game
