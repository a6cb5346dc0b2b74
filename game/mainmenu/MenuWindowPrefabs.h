#pragma once
// The code-built templates of the menu's windows and their parts, registered by name so that
// the window settings can list them: the settings window, the player name window with its icon
// slot, the news window with its entry, and the settings and community buttons that any screen
// may place.
namespace Quellor::Game {

class MenuWindowPrefabs {
public:
    static constexpr const char* SettingsWindowTemplate = "SettingsWindow";
    static constexpr const char* UsernameWindowTemplate = "UsernameWindow";
    static constexpr const char* PlayerIconSlotTemplate = "PlayerIconSlot";
    static constexpr const char* UpdateLogWindowTemplate = "UpdateLogWindow";
    static constexpr const char* UpdateLogItemTemplate = "UpdateLogItem";
    static constexpr const char* CommunityButtonTemplate = "CommunityButton";
    static constexpr const char* SettingsButtonTemplate = "SettingsButton";

    // Registers every template with the running Application's prefabs.
    static void RegisterAll();
};

} // namespace Quellor::Game
