#pragma once
// The character sheet's window template, built in code: a panel across the top of the screen
// stacking the portrait and name, the description, the bars, the stat rows, the items, one panel
// per ability and the sell block. The window settings list it for "character_sheet_window".
namespace Quellor::Game {

struct CharacterSheetPrefabs {
    static constexpr const char* WindowTemplate = "CharacterSheetWindow";

    // Registers the sheet after the views it is made of (TooltipPrefabs).
    static void Register();
};

} // namespace Quellor::Game
