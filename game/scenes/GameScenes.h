#pragma once
// Registers the game's scenes with the engine, by build index and name.
#include <string>

namespace Quellor::Game {

struct GameScenes {
    static constexpr int BaseSceneIndex = 0;
    // Registers every scene builder; call once per Application.
    static void RegisterAll();
};

} // namespace Quellor::Game
