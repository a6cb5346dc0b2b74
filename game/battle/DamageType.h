#pragma once
// The kind of a hit. Auto is only a request: building a hit resolves it to Physical or Magical.
namespace Quellor::Game {

enum class DamageType : int { Physical = 0, Magical = 1, Auto = 2 };

const char* DamageTypeName(DamageType type);

} // namespace Quellor::Game
