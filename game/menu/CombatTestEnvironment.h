#pragma once
// A marker the editor puts on the objects of combat test set-ups; it has no behaviour.
#include "engine/core/Component.h"

namespace Quellor::Game {

class CombatTestEnvironment : public Engine::Component {};

} // namespace Quellor::Game
