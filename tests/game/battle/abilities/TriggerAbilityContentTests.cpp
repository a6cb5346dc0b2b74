// The content's trigger, buff and strike abilities, on the game's own characters, in a fight.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/battle/Projectile.h"
#include "game/battle/abilities/TriggerAbilityPrefabs.h"
#include "tests/game/battle/abilities/ContentFightFixture.h"

namespace {

using namespace Quellor::Game;

using TriggerAbilityContentTests = GameTests::ContentFightFixture;

TEST_F(TriggerAbilityContentTests, TheAuraTheFuryAndTheStrikesAllActInAFight) {
    CharacterBase& ironHeart = Hero(Find("iron_heart"), 1, {-2, 0, 0});
    CharacterBase& barbarian = Hero(Find("barbarian"), 1, {-1, 0, 0});
    CharacterBase& meatHead = Hero(Find("meat_head"), 1, {-1, 0, 1});
    // Checked before the fight so that a character without its abilities stops the test here, not
    // as a missing effect many frames later.
    for (CharacterBase* hero : {&ironHeart, &barbarian, &meatHead}) {
        ASSERT_NE(hero->ActiveAbility(), nullptr);
        ASSERT_EQ(hero->PassiveAbilities().size(), 1u);
    }
    CharacterBase& orc = Enemy(Find("orc_brute"), {1, 0, 0});
    Enemy(Find("stone_golem"), {1, 0, 1});
    Enemy(Find("stone_golem"), {2, 0, 0});
    // Taken before StartCombat, since the aura acts within that call and would already be part of
    // the value.
    const float barbarianArmour = barbarian.StatValue("armor");
    const float barbarianSpeed = barbarian.StatValue("attack_speed");

    combat->StartCombat();
    // No frame has been stepped yet: the armour must be there as soon as StartCombat returns.
    EXPECT_GT(barbarian.StatValue("armor"), barbarianArmour);
    bool meatHeadCast = false, orcCast = false, strikeFlew = false;
    float fastest = barbarianSpeed;
    // At most 2400 frames, 40 seconds at 60 frames a second. Casts, speed bursts and flying
    // strikes are brief, so each is remembered from the frame it shows up in.
    for (int frame = 0; frame < 60 * 40; ++frame) {
        StepFrames(1);
        fastest = std::max(fastest, barbarian.StatValue("attack_speed"));
        meatHeadCast = meatHeadCast || meatHead.CombatController()->isCastingAbility;
        orcCast = orcCast || (orc.CombatController() != nullptr && orc.CombatController()->isCastingAbility);
        // rfind with position 0 matches only at the start of the name, so copies with something
        // added after the template's name count too.
        for (Projectile* p : Engine::FindObjectsOfType<Projectile>())
            strikeFlew = strikeFlew ||
                         p->gameObject().name.rfind(TriggerAbilityPrefabs::AbilityStrikeProjectile, 0) == 0;
        // isCombat is still false for a while after StartCombat, so the first 200 frames may not
        // end the loop.
        if (!combat->isCombat && frame > 200) break;
    }
    EXPECT_GT(fastest, barbarianSpeed);
    EXPECT_TRUE(meatHeadCast);
    EXPECT_TRUE(orcCast);
    EXPECT_TRUE(strikeFlew);
    EXPECT_EQ(logs->Count("Error activating"), 0);
    EXPECT_EQ(logs->Count("Attack Speed modifier not found"), 0);
}

} // namespace
