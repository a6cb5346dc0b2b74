#pragma once
// The currency a store product is paid in, or Free. Gold and Gem in lower case are the currency ids.
namespace Quellor::Game {

enum class StorePriceType { Gold = 0, Gem = 1, Free = 3 };

} // namespace Quellor::Game
