#pragma once
// Registers the game's scenes with the engine, by build index and name.
#include <string>

namespace Quellor::Game {

struct GameScenes {
    static constexpr int BaseSceneIndex = 0;
    // Registers every scene builder; call once per Application.
    static void RegisterAll();
    // Whether the scene of this name comes to an end by itself (a headless run waits for it).
    static bool EndsByItself(const std::string& sceneName);
};

} // namespace Quellor::Game
