#pragma once
// When a passive ability fires on its own; active abilities have None and are cast by the combat
// controller.
#include <cstdint>

namespace Quellor::Game {

enum class TriggerType : std::int32_t {
    None = 0,
    OnDeath = 1,
    OnRoundStart = 2,
    OnRoundEnd = 3,
    OnCombatStart = 4,
    OnCombatEnd = 5,
    Count
};

} // namespace Quellor::Game
