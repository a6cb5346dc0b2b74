#pragma once
// The base of the tooltip views (item, ability, hero and board-character views), through which
// the tooltip controllers hold whichever view they show.
#include "engine/core/Component.h"

namespace Quellor::Game {

class Tooltip : public Engine::Component {};

} // namespace Quellor::Game
