#pragma once
// The menu scene ("Menu", build index 2): the player's bars at the top, the main screen with the
// run history and the play button, the screens the bar at the bottom switches to, and the
// controller that pays the last run's rewards into the bars when the menu opens.
//
// Layout (540x960 portrait): top bar 0-150 from the top, screen bar 0-104 from the bottom, the
// screens between them.
namespace Engine {
class Scene;
}

namespace Quellor::Game {

struct MenuScene {
    static constexpr int BuildIndex = 2;
    static constexpr const char* SceneName = "Menu";
    // Ids of the windows of the main screen's buttons.
    static constexpr const char* SettingsWindowId = "settings_window";
    static constexpr const char* UsernameWindowId = "username_window";
    static constexpr const char* NewsWindowId = "news_window";
    static constexpr const char* LeaderboardWindowId = "leaderboard_window";

    // Registers the scene and its templates.
    static void Register();
    static void Build(Engine::Scene& scene);
};

} // namespace Quellor::Game
