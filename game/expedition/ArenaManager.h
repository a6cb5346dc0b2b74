#pragma once
// Places the arena scenery of the player's league around the board when the battle scene starts
// (the league of 0 cups without a profile).
#include "engine/core/Component.h"
#include "game/online/ArenaData.h"

namespace Quellor::Game {

class ArenaManager : public Engine::Component {
public:
    // One copy of the arena's template at the origin, under this object.
    void Init(const ArenaData& arenaData);

    void Start() override;
};

} // namespace Quellor::Game
