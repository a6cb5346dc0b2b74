// The content's channel, leap and summon abilities, on the game's own characters, in a fight.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/battle/abilities/LineRendererProjectile.h"
#include "tests/game/battle/abilities/ContentFightFixture.h"

namespace {

using namespace Quellor::Game;

using StrikeAbilityContentTests = GameTests::ContentFightFixture;

// Runs one real fight and notes what appears in it, since the moment of a cast depends on how the
// fight goes. The beam and the leap are brief and are caught frame by frame, while the summoned
// wolf is counted at the end.
TEST_F(StrikeAbilityContentTests, TheChannelTheLeapAndTheSummonAreAllCastInAFight) {
    CharacterBase& cultist = Hero(Find("cultist"), 1, {-2, 0, 0});
    CharacterBase& swordmaster = Hero(Find("swordmaster"), 1, {-1, 0, 1});
    CharacterBase& tamer = Hero(Find("beast_tamer"), 1, {-1, 0, -1});
    for (CharacterBase* hero : {&cultist, &swordmaster, &tamer}) ASSERT_NE(hero->ActiveAbility(), nullptr);
    // Sturdy monsters, so the fight lasts until every hero has cast.
    Enemy(Find("stone_golem"), {1, 0, 0});
    Enemy(Find("stone_golem"), {1, 0, 1});
    Enemy(Find("orc_brute"), {2, 0, -1});

    bool beamSeen = false, leapSeen = false;
    combat->StartCombat();
    // At most 1800 frames, or 30 s at 60 frames a second.
    for (int frame = 0; frame < 60 * 30; ++frame) {
        StepFrames(1);
        beamSeen = beamSeen || !Engine::FindObjectsOfType<LineRendererProjectile>().empty();
        // A leap shows as a cast during which the navigation agent is switched off.
        if (swordmaster.CombatController() != nullptr && swordmaster.CombatController()->isCastingAbility &&
            !swordmaster.CombatController()->NavMeshAgent()->enabled())
            leapSeen = true;
        if (!combat->isCombat && frame > 200) break;
    }
    EXPECT_TRUE(beamSeen);
    EXPECT_TRUE(leapSeen);
    int wolves = 0;
    // The condition adds 1 for a temporary wolf and 0 for anybody else.
    for (CharacterBase* c : roster->LiveCharacters()) wolves += c->GetCharacterData()->id == "wolf" && c->IsTemporary;
    EXPECT_EQ(wolves, 1);
    EXPECT_EQ(logs->Count("Error activating"), 0);
    EXPECT_EQ(logs->Count("No empty cell found to summon monster."), 0);
}

} // namespace
