/*
 * Enters three ability classes in the AbilityFactory, each under a string equal to its class name.
 */
#include "game/battle/abilities/AbilityFactory.h"
#include "game/battle/abilities/ChanellingMagicAttackAbility.h"
#include "game/battle/abilities/JumpAndAttackToRandomEnemyAbility.h"
#include "game/battle/abilities/SummonMonsterAbility.h"

namespace Quellor::Game {

void RegisterStrikeAbilityKinds() {
    AbilityFactory::Register<ChanellingMagicAttackAbility>("ChanellingMagicAttackAbility");
    // The key matches the string this class returns from TypeName.
    AbilityFactory::Register<JumpAndAttackToRandomEnemyAbility>("JumpAndAttackToRandomEnemyAbility");
    AbilityFactory::Register<SummonMonsterAbility>("SummonMonsterAbility");
}

} // namespace Quellor::Game
