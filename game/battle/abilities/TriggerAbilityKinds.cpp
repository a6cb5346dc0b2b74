/*
 * Ties six ability classes to the strings under which AbilityFactory registers them. The factory
 * knows these kinds only once this function has run, so the call has to come before it is asked
 * for one of them.
 */
#include "game/battle/abilities/AbilityFactory.h"
#include "game/battle/abilities/CommonAnimationAbility.h"
#include "game/battle/abilities/GainAttackSpeedAbility.h"
#include "game/battle/abilities/GainGoldOnKillAbility.h"
#include "game/battle/abilities/GainShieldOnHealthDropAbility.h"
#include "game/battle/abilities/GivePermanentStatOnTrigger.h"
#include "game/battle/abilities/GiveStatOnTrigger.h"

namespace Quellor::Game {

void RegisterTriggerAbilityKinds() {
    // Each string is written out by hand, so renaming a class does not change its registered name.
    AbilityFactory::Register<GainGoldOnKillAbility>("GainGoldOnKillAbility");
    AbilityFactory::Register<GainShieldOnHealthDropAbility>("GainShieldOnHealthDropAbility");
    AbilityFactory::Register<GivePermanentStatOnTrigger>("GivePermanentStatOnTrigger");
    AbilityFactory::Register<GiveStatOnTrigger>("GiveStatOnTrigger");
    AbilityFactory::Register<GainAttackSpeedAbility>("GainAttackSpeedAbility");
    AbilityFactory::Register<CommonAnimationAbility>("CommonAnimationAbility");
}

} // namespace Quellor::Game
