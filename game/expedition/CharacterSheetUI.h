#pragma once
// The character sheet window ("character_sheet_window"): a selected character's portrait, stats,
// abilities and items, with the sell button for the player's own heroes.
#include "BaseScripts/Runtime/WindowService/Window.h"

namespace Quellor::Game {

class CharacterBase;

class CharacterSheetUI : public Tovane::BaseServices::Windows::Window {
public:
    static constexpr const char* WindowId = "character_sheet_window";

    // Fills the sheet from the character.
    void Setup(CharacterBase& character);
};

} // namespace Quellor::Game
