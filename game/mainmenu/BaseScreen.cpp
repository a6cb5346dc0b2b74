#include "game/mainmenu/BaseScreen.h"
