#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/nav/NavMeshAgent.h"
#include "game/battle/DamageData.h"
#include "tests/game/battle/BattleFixture.h"

namespace {

using Quellor::Game::CharacterBase;
using Quellor::Game::CharacterCombatController;
using Quellor::Game::Stat;

class CombatControllerTests : public GameTests::BattleFixture {
protected:
    static void Place(CharacterBase& c, float x, float z) { c.transform().SetPosition({x, 0, z}); }

    void BeginFight() {
        combat->StartCombat();
        StepSeconds(2.05);
        ASSERT_TRUE(combat->isCombat);
    }
};

TEST_F(CombatControllerTests, AttackCooldownFollowsTheClampedAttackSpeed) {
    struct Case {
        float attackSpeed, cooldown;
    };
    for (const Case& c : std::vector<Case>{{-1, 10}, {0, 10}, {0.1f, 10}, {1, 1}, {2, 0.5f}, {5, 0.2f}, {8, 0.2f}}) {
        auto stats = BasicStats(100);
        for (Stat& s : stats)
            if (s.Id == "attack_speed") s.InitialValue = c.attackSpeed;
        CharacterBase& hero = Hero(Definition("h", stats));
        EXPECT_FLOAT_EQ(hero.CombatController()->attackCooldown, c.cooldown) << c.attackSpeed;
    }
}

TEST_F(CombatControllerTests, RangeEdgeAndTargetTies) {
    auto& def = Definition("h", BasicStats(100));
    CharacterBase& hero = Hero(def);
    Place(hero, 0, 0);
    CharacterCombatController& brain = *hero.CombatController();
    CharacterBase& far = Enemy(def, {1, 0, 1});
    CharacterBase& tieFirst = Enemy(def, {1, 0, 0});
    CharacterBase& tieSecond = Enemy(def, {2, 0, 0});
    Place(far, 0, 1.6f);
    Place(tieFirst, 1.5f, 0);
    Place(tieSecond, -1.5f, 0);
    hero.StatsInitWhileComabat();
    for (CharacterBase* c : {&far, &tieFirst, &tieSecond}) c->StatsInitWhileComabat();

    // Range 1 cell of 1 plus the target's agent radius 0.5: 1.5 is in, 1.6 is not.
    EXPECT_EQ(brain.GetClosestCharacter(enemies->LiveCharacters()), &tieFirst);
    brain.SetTarget(&tieFirst);
    EXPECT_TRUE(brain.IsTargetInRange());
    brain.SetTarget(&far);
    EXPECT_FALSE(brain.IsTargetInRange());

    tieFirst.CurrentHealth = 0;
    EXPECT_EQ(brain.GetClosestCharacter(enemies->LiveCharacters()), &tieSecond) << "the dead are skipped";
    brain.SetTarget(nullptr);
    EXPECT_FALSE(brain.IsTargetInRange());
}

TEST_F(CombatControllerTests, AttackHitsOnItsEventAndAStunCancelsIt) {
    auto& def = Definition("h", BasicStats(100));
    CharacterBase& hero = Hero(def);
    CharacterBase& foe = Enemy(def);
    Place(hero, 0, 0);
    Place(foe, 1, 0);
    BeginFight();
    CharacterCombatController& brain = *hero.CombatController();
    ASSERT_TRUE(RunUntil([&] { return brain.isAttacking; }, 10));
    EXPECT_EQ(brain.Target(), &foe);

    brain.OnAttackTriggered();
    EXPECT_FLOAT_EQ(foe.CurrentHealth, 90);

    hero.Stun(1);
    StepFrames(2);
    EXPECT_FALSE(brain.isAttacking) << "the stun cancels the cooldown wait";
    brain.OnAttackTriggered();
    EXPECT_FLOAT_EQ(foe.CurrentHealth, 90) << "no hit from a cancelled attack";

    // The stun runs down in physics steps; then the next attack starts.
    StepSeconds(0.9);
    EXPECT_GT(hero.StunTimer, 0);
    EXPECT_FALSE(brain.isAttacking);
    ASSERT_TRUE(RunUntil([&] { return brain.isAttacking; }, 20));
    EXPECT_FLOAT_EQ(hero.StunTimer, 0);
}

TEST_F(CombatControllerTests, ADeadAttackerDealsNoDamageAndTheFightEndStopsEveryone) {
    auto& def = Definition("h", BasicStats(100));
    CharacterBase& hero = Hero(def);
    CharacterBase& foe = Enemy(def);
    Hero(def); // keeps the player side alive
    Enemy(def, {2, 0, 0});
    Place(hero, 0, 0);
    Place(foe, 1, 0);
    BeginFight();
    CharacterCombatController& brain = *hero.CombatController();
    ASSERT_TRUE(RunUntil([&] { return brain.isAttacking; }, 10));
    Quellor::Game::DamageData lethal;
    lethal.amount = 1000;
    hero.TakeDamage(&foe, lethal);
    brain.OnAttackTriggered();
    EXPECT_FLOAT_EQ(foe.CurrentHealth, 100);
    EXPECT_EQ(brain.Target(), nullptr);
    EXPECT_FALSE(brain.NavMeshAgent()->enabled());

    combat->OnAllEnemyCharactersDied();
    CharacterCombatController& other = *foe.CombatController();
    EXPECT_FALSE(other.isAttacking);
    EXPECT_FALSE(other.NavMeshAgent()->enabled());
}

TEST_F(CombatControllerTests, HealthRegeneratesWhileStunned) {
    auto stats = BasicStats(100);
    for (Stat& s : stats) {
        if (s.Id == "health_regen") s.InitialValue = 5;
        if (s.Id == "mana_regen") s.InitialValue = 10;
    }
    CharacterBase& hero = Hero(Definition("h", stats));
    CharacterBase& foe = Enemy(Definition("f", BasicStats(100)));
    Place(hero, 0, 0);
    Place(foe, 10, 0);
    BeginFight();
    hero.CurrentHealth = 50;
    hero.Stun(3);
    StepSeconds(2.5);
    EXPECT_GT(hero.CurrentHealth, 50);
    EXPECT_GT(hero.CurrentMana, 0);
}

} // namespace
