#include "game/battle/EnumerableUtilities.h"

#include "engine/core/Random.h"

namespace Quellor::Game {

int GameplayRandomGenerator::Next(int minValue, int maxValue) {
    return Engine::Random::Gameplay().Range(minValue, maxValue);
}

IRandomGenerator& EnumerableUtilities::GameplayGenerator() {
    static GameplayRandomGenerator generator;
    return generator;
}

} // namespace Quellor::Game
