#pragma once
// The icon (a sprite name) shown for one character role.
#include <string>

#include "game/content/CharacterRole.h"

namespace Quellor::Game {

struct CharacterRoleIcon {
    CharacterRole characterRole = CharacterRole::PhysicalTank;
    std::string icon;
};

} // namespace Quellor::Game
