#pragma once
// The templates of the power-up window and its card, built in code: a dimmed full-screen window
// with a title and a column of three cards sized for the 540x960 portrait canvas.
namespace Quellor::Game {

class PowerUpPrefabs {
public:
    static constexpr const char* WindowTemplate = "PowerUpWindow";
    static constexpr const char* CardTemplate = "PowerUpCard";

    // Registers both templates with the current application's prefabs.
    static void Register();
};

} // namespace Quellor::Game
