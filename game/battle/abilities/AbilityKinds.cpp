/*
 * Runs the three group registrations that fill AbilityFactory's table of kinds.
 */
#include "game/battle/abilities/AbilityFactory.h"

namespace Quellor::Game {

void RegisterAbilityKinds() {
    RegisterTriggerAbilityKinds();
    RegisterSupportAbilityKinds();
    RegisterStrikeAbilityKinds();
}

} // namespace Quellor::Game
