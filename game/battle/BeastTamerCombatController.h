#pragma once
// A beast tamer: fights exactly as the base controller does.
#include "game/battle/CharacterCombatController.h"

namespace Quellor::Game {

class BeastTamerCombatController : public CharacterCombatController {};

} // namespace Quellor::Game
