#include "game/menu/SetRotation.h"

#include "engine/core/Transform.h"

namespace Quellor::Game {

void SetRotation::Update() { transform().SetRotation(Engine::Quaternion::Euler(rotation)); }

} // namespace Quellor::Game
