#include "game/menu/RotateOverTime.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Quellor::Game {

void RotateOverTime::FixedUpdate() { transform().Rotate({0, 0, speed * Engine::Time::deltaTime()}); }

} // namespace Quellor::Game
