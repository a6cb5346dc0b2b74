#pragma once
// The heroes screen: the menu screen that holds the hero cards.
#include "game/mainmenu/BaseScreen.h"

namespace Quellor::Game {

class CharacterScreen : public BaseScreen {};

} // namespace Quellor::Game
