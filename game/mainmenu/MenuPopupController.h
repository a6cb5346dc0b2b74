#pragma once
// Decides the one popup of a menu visit, once the menu's fly-ins are over: nothing on the very
// first visit, the player name window on the next, then the news window once per application
// version not seen yet. What was shown is saved at once, when the popup opens.
#include "engine/core/Component.h"
#include "game/mainmenu/MenuPopupEntity.h"

namespace Quellor::Game {

class MenuPopupController : public Engine::Component {
public:
    using MenuPopupEntity = Game::MenuPopupEntity;

    // Called by the menu's arrival sequence at most once a visit.
    void Init();
};

} // namespace Quellor::Game
