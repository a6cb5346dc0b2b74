#pragma once
// The window the play button opens for a saved, unfinished run: continue it, or give it up (it
// moves into the run history as it stands) and start the level afresh.
#include "BaseScripts/Runtime/WindowService/Window.h"

namespace Quellor::Game {

class ContinueGameWindow : public Tovane::BaseServices::Windows::Window {
public:
    static constexpr const char* WindowId = "continue_game_window";

    void ContinueGame();
    void ResetSavedDataAndStartGame();
};

} // namespace Quellor::Game
