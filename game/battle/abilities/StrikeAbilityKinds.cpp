#include "game/battle/abilities/AbilityFactory.h"
#include "game/battle/abilities/ChanellingMagicAttackAbility.h"
#include "game/battle/abilities/JumpAndAttackToRandomEnemyAbility.h"
#include "game/battle/abilities/StrikeAbilityPrefabs.h"
#include "game/battle/abilities/SummonMonsterAbility.h"

namespace Quellor::Game {

void RegisterStrikeAbilityKinds() {
    // The assets name these templates, so they exist before the first asset is read.
    StrikeAbilityPrefabs::RegisterPrefabs();
    AbilityFactory::Register<ChanellingMagicAttackAbility>("ChanellingMagicAttackAbility");
    AbilityFactory::Register<JumpAndAttackToRandomEnemyAbility>("JumpAndAttackToRandomEnemyAbility");
    AbilityFactory::Register<SummonMonsterAbility>("SummonMonsterAbility");
}

} // namespace Quellor::Game
