#pragma once
// What a store product is. Gold and Gem in lower case are the currency ids "gold" and "gem".
namespace Quellor::Game {

enum class StoreProductType { Chest = 0, Gold = 1, Gem = 2, Offer = 3, Character = 4 };

} // namespace Quellor::Game

#include <cstdint>

#include "engine/json/EnumUtil.h"

template <>
struct Engine::EnumBounds<Quellor::Game::StoreProductType> {
    static constexpr std::int64_t Min = 0;
    static constexpr std::int64_t Max = 4;
};
