/*
 * Ties the names of five ability kinds to their classes in AbilityFactory, so that the factory can
 * tell which class a name stands for.
 */
#include "game/battle/abilities/AbilityFactory.h"
#include "game/battle/abilities/AlliesGainShieldAbility.h"
#include "game/battle/abilities/HealAllyAbility.h"
#include "game/battle/abilities/ShootBigArrowAbility.h"
#include "game/battle/abilities/StunAndDamageEnemiesInRadiusAbility.h"
#include "game/battle/abilities/StunFurthestEnemyAbility.h"

namespace Quellor::Game {

void RegisterSupportAbilityKinds() {
    AbilityFactory::Register<AlliesGainShieldAbility>("AlliesGainShieldAbility");
    AbilityFactory::Register<HealAllyAbility>("HealAllyAbility");
    AbilityFactory::Register<ShootBigArrowAbility>("ShootBigArrowAbility");
    // This name is a separate literal from the one StunFurthestEnemyAbility::TypeName returns; the
    // two match, so a rename has to change both.
    AbilityFactory::Register<StunFurthestEnemyAbility>("StunFurthestEnemyAbility");
    AbilityFactory::Register<StunAndDamageEnemiesInRadiusAbility>("StunAndDamageEnemiesInRadiusAbility");
}

} // namespace Quellor::Game
