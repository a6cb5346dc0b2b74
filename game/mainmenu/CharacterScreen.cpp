#include "game/mainmenu/CharacterScreen.h"
