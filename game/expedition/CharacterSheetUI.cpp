#include "game/expedition/CharacterSheetUI.h"

namespace Quellor::Game {

void CharacterSheetUI::Setup(CharacterBase&) {}

} // namespace Quellor::Game
