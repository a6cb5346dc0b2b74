#pragma once
// The menu windows' config assets: the news, the player-icon catalogue and the community link.
// Loaded once through the strict reader; an asset that is refused is logged and replaced by a
// safe stand-in (no news entries, the one default icon, no community link), so the menu still opens.
#include <string>

#include "game/mainmenu/CommunitySettings.h"
#include "game/mainmenu/UpdateLogData.h"
#include "game/online/PlayerIcons.h"

namespace Quellor::Game {

class MenuAssets {
public:
    static constexpr const char* NewsFile = "menu/UpdateLogData.json";
    static constexpr const char* PlayerIconsFile = "menu/PlayerIcons.json";
    static constexpr const char* CommunityFile = "menu/CommunitySettings.json";
    static constexpr const char* DefaultIconId = "player_icon_01";

    UpdateLogData news;
    PlayerIcons playerIcons;
    CommunitySettings community;
    // Whether the community link was read; without it the button opens nothing.
    bool hasCommunity = false;

    // The game's assets, loaded on first use and read-only after.
    static const MenuAssets& Game();

    // Reads the three assets from the assets folder.
    void Load();
    // {"playerIcons": [{"Id", "Icon"}]}: refuses an empty list, an empty or repeated id.
    static void LoadPlayerIcons(Engine::AssetReader& reader, PlayerIcons& out);
};

} // namespace Quellor::Game
