#pragma once
// The kinds of reward chest, saved as their numbers.
#include <cstdint>

#include "engine/json/EnumUtil.h"

namespace Quellor::Game {

enum class ChestType : int { Small = 0, Medium = 1, Rare = 2 };

} // namespace Quellor::Game

template <>
struct Engine::EnumBounds<Quellor::Game::ChestType> {
    static constexpr std::int64_t Min = 0;
    static constexpr std::int64_t Max = 2;
};
