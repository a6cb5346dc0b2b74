/*
 * Casts the area stun from a monk at the origin and checks which characters around it lose health
 * and gain stun time. The shared setup gives the one-star monk a radius of 2, a stun of 1.5 s and
 * 20 extra physical damage, so an ordinary hit costs an unarmoured enemy 30 health. Most tests run
 * the cast to its end and then compare values; the others cancel it early, ask only whether it may
 * be used, or let the combat controller start it in a real fight.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/battle/abilities/StunAndDamageEnemiesInRadiusAbility.h"
#include "game/battle/abilities/SupportAbilityPrefabs.h"
#include "tests/game/battle/abilities/SupportAbilityFixture.h"

namespace {

using Quellor::Game::CharacterBase;
using Quellor::Game::StatModifier;
using Quellor::Game::StunAndDamageEnemiesInRadiusAbility;
using Quellor::Game::SupportAbilityPrefabs;

class AreaStunAbilityTests : public GameTests::SupportAbilityFixture {
protected:
    StunAndDamageEnemiesInRadiusAbility& ClapAsset() {
        auto& asset = Asset<StunAndDamageEnemiesInRadiusAbility>("thunder_clap");
        asset.IsActive = true;
        asset.stunDuration = Table(1.5f, 2.0f, 2.5f, 3.0f);
        asset.stunRadius = Table(2.0f, 2.0f, 3.0f, 3.0f);
        asset.abilityParticlePrefab = Template(SupportAbilityPrefabs::ThunderClapParticle);
        // Adds one modifier group per star level, in star order, so entry 0 with its 20 belongs to
        // a one-star hero. A test that needs other damage replaces that entry.
        for (float add : {20.0f, 30.0f, 40.0f, 50.0f})
            asset.CharacterStarStatModifiers.push_back({{StatModifier("physical_damage", add, 0.0f)}});
        return asset;
    }

    CharacterBase& Monk() { return At(Hero(AbilityDefinition("monk", BasicStats(500), &ClapAsset())), {0, 0, 0}); }

    // A failed ASSERT leaves only this helper, not the test that called it, so after a timeout of
    // 120 frames the caller's own checks still run.
    void CastToTheEnd(CharacterBase& caster) {
        Engine::Task<void> cast = Cast(caster);
        ASSERT_TRUE(RunUntil([&] { return cast.IsCompleted(); }, 120));
    }
};

TEST_F(AreaStunAbilityTests, EveryLivingOpponentInReachTakesItsHitAndAnAddedStun) {
    CharacterBase& monk = Monk();
    CharacterBase& ally = At(Hero(Definition("ally", BasicStats(500))), {1, 0, 0});
    CharacterBase& atEdge = At(Enemy(Definition("edge", BasicStats(500))), {0, 0, 2});
    // Only 0.05 outside the radius, while the enemy before it stands exactly on the edge at 2.0
    // and must be hit.
    CharacterBase& beyond = At(Enemy(Definition("beyond", BasicStats(500))), {2.05f, 0, 0});
    CharacterBase& stunned = At(Enemy(Definition("stunned", BasicStats(500))), {-1, 0, 0});
    CharacterBase& dead = At(Enemy(Definition("dead", BasicStats(500))), {0, 0, -1});
    dead.CurrentHealth = 0.0f;
    // A stun already running separates adding from replacing: 1.0 + 1.5 gives 2.5, whereas a
    // replaced or longest-wins timer would read 1.5.
    stunned.StunTimer = 1.0f;
    CastToTheEnd(monk);

    // Physical damage 10 plus the one-star 20; the one-star stun of 1.5 s.
    EXPECT_FLOAT_EQ(atEdge.CurrentHealth, 470.0f);
    EXPECT_FLOAT_EQ(atEdge.StunTimer, 1.5f);
    EXPECT_FLOAT_EQ(stunned.CurrentHealth, 470.0f);
    EXPECT_FLOAT_EQ(stunned.StunTimer, 2.5f);
    EXPECT_FLOAT_EQ(beyond.CurrentHealth, 500.0f);
    EXPECT_EQ(beyond.StunTimer, 0.0f);
    EXPECT_EQ(dead.StunTimer, 0.0f);
    EXPECT_FLOAT_EQ(ally.CurrentHealth, 500.0f);
    EXPECT_EQ(ally.StunTimer, 0.0f);
    EXPECT_EQ(monk.StunTimer, 0.0f);
    EXPECT_EQ(logs->Count("Error activating"), 0);
}

TEST_F(AreaStunAbilityTests, ASpellcastersClapScalesOnItsMagicAndStrikesMagically) {
    auto stats = BasicStats(500);
    // With physical damage at 0 and magical damage at 40, a clap that still scaled on the physical
    // stat would show up in the final number.
    for (auto& stat : stats) {
        if (stat.Id == "physical_damage") stat.InitialValue = 0;
        if (stat.Id == "magical_damage") stat.InitialValue = 40;
    }
    auto& clap = ClapAsset();
    // Replaced before the hero is built, because the hero casts its own copy of the ability. The
    // group now adds 20 and multiplies by 1.5.
    clap.CharacterStarStatModifiers[0] = {{StatModifier("magical_damage", 20.0f, 1.5f)}};
    CharacterBase& monk = At(Hero(AbilityDefinition("monk", stats, &clap)), {0, 0, 0});
    // Magic armour 25 halves a magical hit; armour would not touch it.
    CharacterBase& victim = At(Enemy(Definition("victim", BasicStats(500, 1000, 25))), {1, 0, 0});
    CastToTheEnd(monk);
    // The addition comes before the multiplication: (40 + 20) * 1.5 = 90, halved to 45 by magic
    // armour, which leaves 455.
    EXPECT_FLOAT_EQ(victim.CurrentHealth, 500.0f - (40.0f + 20.0f) * 1.5f / 2.0f);
}

TEST_F(AreaStunAbilityTests, AnOpponentKilledByItsHitIsNotStunnedAndTheRestAreStillStruck) {
    CharacterBase& monk = Monk();
    // With 20 health this enemy dies from the hit of 30. The strong one survives with 470, so the
    // fight goes on and the strike has to carry on past a death.
    CharacterBase& weak = At(Enemy(Definition("weak", BasicStats(20))), {1, 0, 0});
    CharacterBase& strong = At(Enemy(Definition("strong", BasicStats(500))), {-1, 0, 0});
    CastToTheEnd(monk);
    EXPECT_TRUE(weak.IsDead());
    EXPECT_EQ(weak.StunTimer, 0.0f);
    EXPECT_FLOAT_EQ(strong.CurrentHealth, 470.0f);
    EXPECT_FLOAT_EQ(strong.StunTimer, 1.5f);
    EXPECT_TRUE(combat->isCombat);
}

TEST_F(AreaStunAbilityTests, AKillThatEndsTheFightDuringTheStrikeEndsItCleanly) {
    CharacterBase& monk = Monk();
    CharacterBase& first = At(Enemy(Definition("first", BasicStats(20))), {1, 0, 0});
    CharacterBase& last = At(Enemy(Definition("last", BasicStats(20))), {-1, 0, 0});
    // Already dead before the cast, so the two others are the last living enemies and the second
    // kill ends the fight while the strike is still handling its targets.
    CharacterBase& fallen = At(Enemy(Definition("fallen", BasicStats(20))), {0, 0, 1});
    fallen.CurrentHealth = 0.0f;
    CastToTheEnd(monk);
    EXPECT_TRUE(first.IsDead());
    EXPECT_TRUE(last.IsDead());
    EXPECT_FALSE(combat->isCombat) << "the last kill ended the fight during the strike";
    EXPECT_EQ(fallen.StunTimer, 0.0f);
    // Looks for any message with "Error", wider than the "Error activating" of the other tests,
    // since the end of the fight runs more code than the cast alone.
    EXPECT_EQ(logs->Count("Error"), 0);
}

TEST_F(AreaStunAbilityTests, CastableOnlyWithACurrentTargetInAttackRange) {
    CharacterBase& monk = Monk();
    CharacterBase& close = At(Enemy(Definition("close", BasicStats(500))), {1, 0, 0});
    CharacterBase& distant = At(Enemy(Definition("distant", BasicStats(500))), {5, 0, 0});
    auto& clap = CopyOf<StunAndDamageEnemiesInRadiusAbility>(monk);
    EXPECT_FALSE(clap.CanUse(monk)) << "no target";
    // An enemy in range is not enough: one stands at distance 1 here, yet the answer is no because
    // the current target is 5 away.
    monk.CombatController()->SetTarget(&distant);
    EXPECT_FALSE(clap.CanUse(monk));
    monk.CombatController()->SetTarget(&close);
    EXPECT_TRUE(clap.CanUse(monk));
}

TEST_F(AreaStunAbilityTests, ACastCancelledBeforeItsHitMomentStrikesNobody) {
    CharacterBase& monk = Monk();
    CharacterBase& close = At(Enemy(Definition("close", BasicStats(500))), {1, 0, 0});
    Engine::CancellationTokenSource source;
    Engine::Task<void> cast = Cast(monk, source.Token());
    StepSeconds(0.2);
    source.Cancel();
    ASSERT_TRUE(RunUntil([&] { return cast.IsCompleted(); }, 10));
    // Gives the hit moment time to pass after the cancellation, so a strike that was only delayed
    // would still be seen.
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(close.CurrentHealth, 500.0f);
    EXPECT_EQ(close.StunTimer, 0.0f);
    EXPECT_EQ(logs->Count("Error activating"), 0);
}

TEST_F(AreaStunAbilityTests, InAFightTheControllerCastsTheClapOnceItsTargetIsInRange) {
    auto stats = BasicStats(500);
    for (auto& stat : stats)
        if (stat.Id == "mana_regen") stat.InitialValue = 50;
    CharacterBase& monk = At(Hero(AbilityDefinition("monk", stats, &ClapAsset())), {-1, 0, 0});
    CharacterBase& foe = At(Enemy(Definition("foe", BasicStats(5000))), {1, 0, 0});
    SetFight(false);
    combat->StartCombat();
    // The stun timer is the sign that the clap landed, with 600 frames allowed for it. Health
    // would not do as a sign, because basic attacks lower it too.
    ASSERT_TRUE(RunUntil([&] { return foe.StunTimer > 0.0f; }, 60 * 10));
    EXPECT_LT(monk.CurrentMana, 100.0f);
    // An upper bound and not an exact value: the clap takes 30, and basic attacks may have landed
    // before it.
    EXPECT_LE(foe.CurrentHealth, 5000.0f - 30.0f);
    EXPECT_EQ(logs->Count("Error activating"), 0);
}

} // namespace
