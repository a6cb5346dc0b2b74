/*
 * Supplies the selectable hero ids as a new list on each call.
 */
#include "game/content/CharacterIds.h"

namespace Quellor::Game {

std::vector<std::string> CharacterIds::CharacterIdOptions() {
    return {"archer", "barbarian", "crossbowman", "cultist", "iron_heart", "meat_head", "sleeper", "swordmaster"};
}

} // namespace Quellor::Game
