#pragma once
// The six roles of a character: items name the roles they suit and the bot places units by role.
#include <cstdint>

#include "engine/json/EnumUtil.h"

namespace Quellor::Game {

enum class CharacterRole : int {
    PhysicalTank = 0,
    MagicalTank = 1,
    PhysicalDPS = 2,
    MagicalDPS = 3,
    PhysicalSupport = 4,
    MagicalSupport = 5,
};

} // namespace Quellor::Game

template <>
struct Engine::EnumBounds<Quellor::Game::CharacterRole> {
    static constexpr std::int64_t Min = 0;
    static constexpr std::int64_t Max = 5;
};
