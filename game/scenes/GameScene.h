#pragma once
// The battle scene ("Game", build index 3), entered through a campaign level: the board and its
// grid, both rosters, the fight, the run and its save, gold and power-ups, the leagues' arena
// around the board and the camera director with its four virtual cameras. The run starts by
// itself; with no shop screen yet, rounds advance only when something presses for them (the
// combat switch and the round's end); the intro screens start each fight. The battle screens are
// built into its canvas by BattleScreens.
//
// Layout: the board's cells are one unit wide around the world origin (x -4 to 4, z -2 to 1);
// the cameras look at it from the player's side, the shop camera closest.
namespace Engine {
class Scene;
}

namespace Quellor::Game {

struct GameScene {
    static constexpr int BuildIndex = 3;
    static constexpr const char* SceneName = "Game";
    static constexpr const char* ArenaTemplate = "ArenaMeadow";

    // Registers the scene and its arena template.
    static void Register();
    static void Build(Engine::Scene& scene);
};

} // namespace Quellor::Game
