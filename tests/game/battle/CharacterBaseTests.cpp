/*
 * Pins down how a battle character takes damage, heals, gains mana and shield, is stunned and
 * scales with stars and items. A hit passes through armour, then the shield, then health, and then
 * raises its events, with the hit's amount changed in place. Much depends on the fight flag: hits,
 * heals and shields need a running fight, while a stats refresh outside one restores full health.
 * For that reason the tests create characters before switching the fight on, or call the mid-fight
 * initialisation by hand.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/battle/DamageData.h"
#include "game/content/ItemData.h"
#include "tests/game/battle/BattleFixture.h"

namespace {

using Quellor::Game::CharacterBase;
using Quellor::Game::DamageData;
using Quellor::Game::DamageType;
using Quellor::Game::ItemData;
using Quellor::Game::StatModifier;

class CharacterBaseTests : public GameTests::BattleFixture {
protected:
    // Sets just the type and the amount, so the other fields keep their defaults.
    static DamageData Hit(DamageType type, float amount) {
        DamageData hit;
        hit.type = type;
        hit.amount = amount;
        return hit;
    }
};

TEST_F(CharacterBaseTests, ArmourMitigatesTheHitInPlace) {
    struct Case {
        DamageType type;
        float armor, magicArmor, amount, expected;
    };
    // The expected values fit amount * 25 / (25 + armour): 25 armour gives 100 * 25 / 50 = 50 and
    // 75 gives 25. At -25 the divisor is zero, where a real hit must come out as 1000000 and an
    // empty hit as 0. Below that the quotient turns negative and the result must be 0. The rating
    // of 99 belongs to the other damage type and must have no effect.
    const std::vector<Case> cases = {
        {DamageType::Physical, 0, 99, 100, 100},      {DamageType::Physical, 25, 0, 100, 50},
        {DamageType::Physical, 75, 0, 100, 25},       {DamageType::Physical, -25, 0, 100, 1000000},
        {DamageType::Physical, -30, 0, 100, 0},       {DamageType::Magical, 99, 25, 60, 30},
        {DamageType::Physical, -25, 0, 0, 0},
    };
    SetFight(true);
    for (const Case& c : cases) {
        // Five million health survives the largest hit of one million, so the health lost equals
        // the whole hit. Numbers of this size are still exact as floats.
        CharacterBase& victim = Character(Definition("v", BasicStats(5000000, c.armor, c.magicArmor)));
        CharacterBase& striker = Character(Definition("s", BasicStats(100)));
        // A character created during a fight starts without health. Leaving the fight for one
        // stats refresh fills it up before the hit.
        SetFight(false);
        victim.OnStatsChangeHandler();
        SetFight(true);
        DamageData hit = Hit(c.type, c.amount);
        victim.TakeDamage(&striker, hit);
        EXPECT_FLOAT_EQ(hit.amount, c.expected) << c.armor << " " << c.amount;
        EXPECT_FLOAT_EQ(victim.CurrentHealth, 5000000 - c.expected) << c.armor << " " << c.amount;
    }
}

TEST_F(CharacterBaseTests, ShieldTakesTheHitFirst) {
    CharacterBase& victim = Character(Definition("v", BasicStats(100)));
    SetFight(true);
    victim.GainShield(10); // counts double
    ASSERT_FLOAT_EQ(victim.CurrentShield, 20);
    DamageData small = Hit(DamageType::Physical, 10);
    victim.TakeDamage(nullptr, small);
    EXPECT_FLOAT_EQ(victim.CurrentShield, 10);
    EXPECT_FLOAT_EQ(victim.CurrentHealth, 100);
    // The remaining 10 shield absorbs part of the 30, and the other 20 comes off health: 100 to
    // 80.
    DamageData big = Hit(DamageType::Physical, 30);
    victim.TakeDamage(nullptr, big);
    EXPECT_FLOAT_EQ(victim.CurrentShield, 0);
    EXPECT_FLOAT_EQ(victim.CurrentHealth, 80);
}

TEST_F(CharacterBaseTests, HitsOutsideAFightOrOnTheDeadChangeNothing) {
    CharacterBase& victim = Character(Definition("v", BasicStats(100)));
    int events = 0;
    // Both events feed one counter, so a single zero at the end proves that neither was raised by
    // either hit.
    victim.OnCharacterTakeDamage.Subscribe(victim, [&](CharacterBase&) { ++events; });
    victim.OnStatsChange.Subscribe(victim, [&](CharacterBase&) { ++events; });

    DamageData outside = Hit(DamageType::Physical, 40);
    victim.TakeDamage(nullptr, outside);
    EXPECT_FLOAT_EQ(victim.CurrentHealth, 100);
    EXPECT_FLOAT_EQ(outside.amount, 40);

    SetFight(true);
    // Health is written directly, which makes the character dead without raising a death event
    // that would disturb the count.
    victim.CurrentHealth = 0;
    DamageData onDead = Hit(DamageType::Physical, 40);
    victim.TakeDamage(nullptr, onDead);
    EXPECT_FLOAT_EQ(victim.CurrentHealth, 0);
    EXPECT_EQ(events, 0);
}

TEST_F(CharacterBaseTests, KillingHitRaisesKillDeathDamageAndStatsInOrder) {
    CharacterBase& killer = Character(Definition("killer", BasicStats(100)), "Killer");
    CharacterBase& victim = Character(Definition("goblin", BasicStats(30)), "Victim");
    SetFight(true);
    std::vector<std::string> order;
    // The handlers append to one list, which fixes the order: the killer is told first, then the
    // victim's death, then the damage and the stats. Health is already 0 when the death handler
    // runs.
    killer.OnAnEnemyKilled.Subscribe(killer, [&](CharacterBase&) { order.push_back("kill"); });
    victim.OnCharacterDeath.Subscribe(victim, [&](CharacterBase& c) {
        order.push_back("death");
        EXPECT_FLOAT_EQ(c.CurrentHealth, 0);
    });
    victim.OnCharacterTakeDamage.Subscribe(victim, [&](CharacterBase&) { order.push_back("damage"); });
    victim.OnStatsChange.Subscribe(victim, [&](CharacterBase&) { order.push_back("stats"); });

    DamageData hit = Hit(DamageType::Physical, 50);
    victim.TakeDamage(&killer, hit);
    EXPECT_EQ(order, (std::vector<std::string>{"kill", "death", "damage", "stats"}));
    EXPECT_TRUE(victim.IsDead());
    EXPECT_EQ(killer.KilledCharacterIds(), std::vector<std::string>{"goblin"});

    // A death is reported once; a character that hits itself is not credited.
    CharacterBase& self = Character(Definition("self", BasicStats(10)));
    // This character is created while the fight is on, so it needs the mid-fight initialisation to
    // have health to lose.
    self.StatsInitWhileComabat();
    int kills = 0, deaths = 0;
    self.OnAnEnemyKilled.Subscribe(self, [&](CharacterBase&) { ++kills; });
    self.OnCharacterDeath.Subscribe(self, [&](CharacterBase&) { ++deaths; });
    DamageData own = Hit(DamageType::Physical, 20);
    self.TakeDamage(&self, own);
    DamageData again = Hit(DamageType::Physical, 20);
    // The second hit lands on a dead character and must not report the death again.
    self.TakeDamage(&self, again);
    EXPECT_EQ(kills, 0);
    EXPECT_EQ(deaths, 1);
}

TEST_F(CharacterBaseTests, TheHitThatEndsTheFightLeavesItsVictimDead) {
    CharacterBase& victim = Character(Definition("v", BasicStats(30)));
    SetFight(true);
    // The fight ends in the middle of the hit. A stats refresh outside a fight restores full
    // health, so the rest of the hit must not bring the victim back.
    victim.OnCharacterDeath.Subscribe(victim, [&](CharacterBase&) { SetFight(false); });
    DamageData hit = Hit(DamageType::Physical, 50);
    victim.TakeDamage(nullptr, hit);
    EXPECT_FALSE(combat->isCombat);
    EXPECT_TRUE(victim.IsDead());
    EXPECT_FLOAT_EQ(victim.CurrentHealth, 0);

    // The next set-up brings it back.
    victim.Setup();
    EXPECT_FLOAT_EQ(victim.CurrentHealth, 30);
}

TEST_F(CharacterBaseTests, AFailingHandlerIsLoggedAndEndsOnlyThatHit) {
    CharacterBase& victim = Character(Definition("v", BasicStats(100)));
    SetFight(true);
    // The handler throws after health has been reduced, so the loss of 10 stands. The exception is
    // caught inside the hit and written to the log, and it does not reach the caller.
    victim.OnCharacterTakeDamage.Subscribe(victim, [](CharacterBase&) { throw std::runtime_error("boom"); });
    DamageData hit = Hit(DamageType::Physical, 10);
    victim.TakeDamage(nullptr, hit);
    EXPECT_TRUE(logs->Contains("Error in TakeDamage: boom"));
    EXPECT_FLOAT_EQ(victim.CurrentHealth, 90);
}

TEST_F(CharacterBaseTests, StarsScaleBeforeItemBonuses) {
    CharacterBase& hero = Character(Definition("h", BasicStats(100)));
    struct Case {
        int requested, stars;
        float factor;
    };
    // Requests are held between 1 and 4 stars: 0 and -3 become 1, and 7 becomes 4. The factor
    // applies to the base value, so two stars give 100 * 1.8 = 180 health.
    for (const Case& c : std::vector<Case>{{0, 1, 1.0f}, {2, 2, 1.8f}, {3, 3, 3.8f}, {7, 4, 7.5f}, {-3, 1, 1.0f}}) {
        hero.SetCharacterStars(c.requested);
        EXPECT_EQ(hero.StarCount, c.stars) << c.requested;
        EXPECT_FLOAT_EQ(hero.StarStatModifier().MultValue, c.factor) << c.requested;
        EXPECT_FLOAT_EQ(hero.StatValue("max_health"), 100 * c.factor) << c.requested;
        EXPECT_FLOAT_EQ(hero.StatValue("range"), 1) << "range is not star-scaled";
        EXPECT_FLOAT_EQ(hero.StatValue("max_mana"), 100) << "max mana is not star-scaled";
    }

    hero.SetCharacterStars(2);
    ItemData item;
    item.id = "armour";
    item.statModifiers = {StatModifier("max_health", 20, 0)};
    hero.AddItem(&item);
    // 100 * 1.8 + 20 = 200. Adding the item before scaling would give 216.
    EXPECT_FLOAT_EQ(hero.StatValue("max_health"), 200);
    EXPECT_FLOAT_EQ(hero.CurrentHealth, 200) << "outside a fight the character stays at full health";
    // The hero equips its own copy with a new id, which lets the same item be worn twice and its
    // bonuses be told apart.
    EXPECT_NE(hero.EquippedItems().front()->UniqueId(), item.UniqueId());

    // Two copies of one item stay apart, and each comes off on its own.
    hero.AddItem(&item);
    EXPECT_FLOAT_EQ(hero.StatValue("max_health"), 220);
    // Two items fill the hero.
    EXPECT_FALSE(hero.CanAddItem());
    hero.RemoveItem(hero.EquippedItems().front().get());
    EXPECT_FLOAT_EQ(hero.StatValue("max_health"), 200);
    EXPECT_EQ(hero.EquippedItems().size(), 1u);

    int levelUps = 0;
    hero.OnLevelUp.Subscribe(hero, [&](CharacterBase&) { ++levelUps; });
    // The jump from 2 to 4 and the increase at the cap together raise one event, and the stars
    // stay at 4.
    hero.SetCharacterStars(4);
    hero.IncreaseCharacterStars();
    EXPECT_EQ(hero.StarCount, 4);
    EXPECT_EQ(levelUps, 1);
}

TEST_F(CharacterBaseTests, HealManaAndShieldRespectTheirCapsAndTheFight) {
    CharacterBase& hero = Character(Definition("h", BasicStats(50)));
    hero.GainShield(10);
    EXPECT_FLOAT_EQ(hero.CurrentShield, 0) << "a shield granted before the fight does not last";

    SetFight(true);
    hero.GainShield(10);
    EXPECT_FLOAT_EQ(hero.CurrentShield, 20);
    // Doubled, the 40 would bring the shield to 100, but it stops at 50, equal to the hero's max
    // health.
    hero.GainShield(40);
    EXPECT_FLOAT_EQ(hero.CurrentShield, 50);

    hero.CurrentHealth = 45;
    hero.Heal(20);
    EXPECT_FLOAT_EQ(hero.CurrentHealth, 50);
    hero.GainMana(150);
    EXPECT_FLOAT_EQ(hero.CurrentMana, 100);
    hero.GainMana(-30);
    EXPECT_FLOAT_EQ(hero.CurrentMana, 100) << "a full bar does not drain";
    // Mana is first set below the maximum, because at a full bar the loss would be ignored. Then
    // 10 - 30 stops at 0.
    hero.SetMana(10);
    hero.GainMana(-30);
    EXPECT_FLOAT_EQ(hero.CurrentMana, 0);

    // A keyed max-health bonus in a fight also heals its amount.
    hero.CurrentHealth = 10;
    hero.AddStatModifier("potion", StatModifier("max_health", 25, 0));
    EXPECT_FLOAT_EQ(hero.CurrentHealth, 35);

    // Ending the fight does not refresh the stats by itself, so health stays at 35 and the heal is
    // ignored.
    SetFight(false);
    hero.Heal(5);
    EXPECT_FLOAT_EQ(hero.CurrentHealth, 35);
}

TEST_F(CharacterBaseTests, CharacterCreatedMidFightEntersAtFullHealth) {
    SetFight(true);
    CharacterBase& summon = Character(Definition("s", BasicStats(80)));
    // Until the mid-fight initialisation runs, a character created now counts as dead.
    EXPECT_TRUE(summon.IsDead());
    summon.StatsInitWhileComabat();
    EXPECT_FLOAT_EQ(summon.CurrentHealth, 80);
}

TEST_F(CharacterBaseTests, StunAddsUpAndTheCountdownCapsIt) {
    CharacterBase& hero = Character(Definition("h", BasicStats(50)));
    int stuns = 0;
    hero.OnCharacterStun.Subscribe(hero, [&](CharacterBase&) { ++stuns; });
    hero.Stun(3);
    hero.Stun(3);
    EXPECT_FLOAT_EQ(hero.StunTimer, 6);
    EXPECT_EQ(stuns, 2);
    // 6 - 0.02 is still above the cap, so the timer drops to 5. The cap acts in the countdown and
    // not when stuns are added.
    hero.UpdateStunTimer(0.02f);
    EXPECT_FLOAT_EQ(hero.StunTimer, 5);
    hero.UpdateStunTimer(1);
    EXPECT_FLOAT_EQ(hero.StunTimer, 4);
    // Counting down by more than the 4 seconds left stops at 0 and does not go negative.
    hero.UpdateStunTimer(5);
    EXPECT_FLOAT_EQ(hero.StunTimer, 0);

    hero.CurrentHealth = 0;
    // A dead character is not stunned, and its handlers are not called.
    hero.Stun(2);
    EXPECT_FLOAT_EQ(hero.StunTimer, 0);
    EXPECT_EQ(stuns, 2);
}

} // namespace
