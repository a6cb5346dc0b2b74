#pragma once
// A stand-still fighter for trials: it never acts, but still takes hits, dies and cheers.
#include "game/battle/CharacterCombatController.h"

namespace Quellor::Game {

class TestCombatController : public CharacterCombatController {
public:
    void Tick() override {}
};

} // namespace Quellor::Game
