#pragma once
// What one shop step offers.
#include <cstdint>

#include "engine/json/EnumUtil.h"

namespace Quellor::Game {

enum class ShopType : int {
    CharacterShop = 0, // heroes drawn from the player's collection
    ItemShop = 1,      // items drawn from the unlocked item pool
    None = 2,          // nothing: only the combat button remains
};

} // namespace Quellor::Game

template <>
struct Engine::EnumBounds<Quellor::Game::ShopType> {
    static constexpr std::int64_t Min = 0;
    static constexpr std::int64_t Max = 2;
};
