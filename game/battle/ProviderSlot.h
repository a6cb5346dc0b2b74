#pragma once
// The battle-owned interfaces are provided through the engine's slot.
#include "engine/core/ProviderSlot.h"

namespace Quellor::Game {

using Engine::ProviderSlot;

} // namespace Quellor::Game
