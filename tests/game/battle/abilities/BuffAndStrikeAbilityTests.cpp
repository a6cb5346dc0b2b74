/*
 * Tests a buff that raises the caster's attack speed and a strike that plays an attack and hits
 * the target with bonus damage. The buff is mostly activated directly, so its arithmetic can be
 * checked cast by cast without mana or a fight. The strike is driven through real fights, where
 * every hit on the enemy is recorded as a loss of health and compared with the number of casts
 * seen. Loops over several cases destroy their characters and step a frame before the next case,
 * so that no case meets the last one's roster.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Prefab.h"
#include "game/battle/Projectile.h"
#include "game/battle/abilities/CommonAnimationAbility.h"
#include "game/battle/abilities/GainAttackSpeedAbility.h"
#include "game/battle/abilities/TriggerAbilityPrefabs.h"
#include "tests/game/battle/abilities/AbilityFixture.h"

namespace {

using Quellor::Game::BaseAbility;
using Quellor::Game::CharacterBase;
using Quellor::Game::CommonAnimationAbility;
using Quellor::Game::GainAttackSpeedAbility;
using Quellor::Game::StatModifier;

// Fills all four star entries with the same list, so the result does not depend on the hero's star
// level.
std::vector<BaseAbility::AbilityStatModifiers> SameAtEveryStar(std::vector<StatModifier> modifiers) {
    return std::vector<BaseAbility::AbilityStatModifiers>(4, {std::move(modifiers)});
}

class BuffAndStrikeAbilityTests : public GameTests::AbilityFixture {
protected:
    std::vector<Quellor::Game::Stat> CasterStats(float manaRegen = 50) {
        auto stats = BasicStats(5000);
        for (auto& s : stats)
            if (s.Id == "mana_regen") s.InitialValue = manaRegen;
        return stats;
    }
    // Calls Activate directly, past CanUse and the controller, so no mana, target or range is
    // needed. The task is left to run on its own, tied to the caster.
    static void Cast(BaseAbility& ability, CharacterBase& caster,
                     Engine::CancellationToken token = Engine::CancellationToken::None()) {
        ability.Activate(caster, token).Forget(caster);
    }
    // Every hit the character takes, after mitigation.
    std::vector<float>& RecordHits(CharacterBase& victim) {
        // Each list has its own allocation, so the returned reference and the pointer in the
        // callback stay valid when a later call makes hits grow.
        auto& record = hits.emplace_back(std::make_unique<std::vector<float>>());
        auto* list = record.get();
        // Starts at maximum health, so the victim must be unhurt when recording begins. A drop
        // from 50000 to 49890 is then stored as 110. The value is shared because the callback
        // needs it again at the next hit.
        auto last = std::make_shared<float>(victim.StatValue("max_health"));
        victim.OnCharacterTakeDamage.Subscribe(victim, [list, last](CharacterBase& c) {
            list->push_back(*last - c.CurrentHealth);
            *last = c.CurrentHealth;
        });
        return *list;
    }
    static int Count(const std::vector<float>& values, float value) {
        int n = 0;
        // Exact comparison works because the health values here are whole numbers small enough for
        // a float to hold without rounding.
        for (float v : values) n += v == value;
        return n;
    }
    std::vector<std::unique_ptr<std::vector<float>>> hits;
};

TEST_F(BuffAndStrikeAbilityTests, EveryCastGrowsOneAttackSpeedModifierUntilTheRoundsReset) {
    struct Case {
        float add, mult;
        int casts;
        float expected;
    };
    // Additions sum, multipliers multiply, and a multiplier of 0 means none. Three casts of +0.5
    // give 1 + 1.5 = 2.5; three of x2 give 8; two of +0.25 and x2 give (1 + 0.5) * 4 = 6.
    for (const Case& c : {Case{0.5f, 0, 1, 1.5f}, Case{0.5f, 0, 3, 2.5f}, Case{0, 2, 3, 8.0f}, Case{0.25f, 2, 2, 6.0f}}) {
        auto& fury = Asset<GainAttackSpeedAbility>("fury");
        // The armor modifier comes first, so the ability has to find its modifier by stat id and
        // not by position. Armor must stay at 0 below.
        fury.CharacterStarStatModifiers = SameAtEveryStar({StatModifier("armor", 5, 0), StatModifier("attack_speed", c.add, c.mult)});
        CharacterBase& hero = Hero(AbilityDefinition("hero", CasterStats(0), &fury), 1, {-1, 0, 0});
        GainAttackSpeedAbility& copy = static_cast<GainAttackSpeedAbility&>(*hero.ActiveAbility());
        for (int i = 0; i < c.casts; ++i) Cast(copy, hero);
        EXPECT_FLOAT_EQ(hero.StatValue("attack_speed"), c.expected) << c.add << " " << c.mult << " " << c.casts;
        EXPECT_EQ(hero.StatValue("armor"), 0.0f);
        // Repeated casts have to grow the one modifier; stacking a new one each time would leave
        // several in the list.
        EXPECT_EQ(hero.GetStats().GetStatById("attack_speed")->ModifierList.Count(), 1u);
        // The cooldown follows the buffed speed but stops at 5 attacks per second: a speed of 2.5
        // gives 0.4 s, a speed of 8 gives 0.2 s and not 0.125 s.
        EXPECT_FLOAT_EQ(hero.CombatController()->attackCooldown, 1.0f / std::min(c.expected, 5.0f));

        hero.Setup();
        EXPECT_EQ(hero.StatValue("attack_speed"), 1.0f);
        EXPECT_EQ(copy.tempAttackSpeedModifier, nullptr);
        Cast(copy, hero);
        // After the reset one cast counts as the first again. For +0.25 and x2 that is (1 + 0.25)
        // * 2 = 2.5, not a continuation from 6.
        EXPECT_FLOAT_EQ(hero.StatValue("attack_speed"), c.casts == 1 ? c.expected : StatModifier("", c.add, c.mult).Modify(1));
        Engine::DestroyImmediate(&hero.gameObject());
        StepFrames(1);
    }
}

TEST_F(BuffAndStrikeAbilityTests, TheBuffNeedsALiveCasterAnUncancelledTokenAndAnAttackSpeedModifier) {
    auto& fury = Asset<GainAttackSpeedAbility>("fury");
    fury.Name = "Fury";
    fury.CharacterStarStatModifiers = SameAtEveryStar({StatModifier("attack_speed", 1, 0)});
    CharacterBase& hero = Hero(AbilityDefinition("hero", CasterStats(0), &fury), 1, {-1, 0, 0});
    BaseAbility& copy = *hero.ActiveAbility();
    Engine::CancellationTokenSource cancelled;
    cancelled.Cancel();
    Cast(copy, hero, cancelled.Token());
    EXPECT_EQ(hero.StatValue("attack_speed"), 1.0f);

    // Changes the hero's copy, which is what gets cast, and not the asset. The cancelled cast
    // before it had a valid modifier, so the single log entry can only come from this one.
    copy.CharacterStarStatModifiers = SameAtEveryStar({StatModifier("armor", 1, 0)});
    Cast(copy, hero);
    EXPECT_EQ(hero.StatValue("attack_speed"), 1.0f);
    EXPECT_EQ(logs->Count("Attack Speed modifier not found in Fury ability."), 1);
}

TEST_F(BuffAndStrikeAbilityTests, ACasterInAFightAttacksFasterAfterEachCast) {
    auto& fury = Asset<GainAttackSpeedAbility>("fury");
    fury.IsActive = true;
    fury.CharacterStarStatModifiers = SameAtEveryStar({StatModifier("attack_speed", 0.5f, 0)});
    CharacterBase& hero = Hero(AbilityDefinition("hero", CasterStats(), &fury), 1, {-1, 0, 0});
    Enemy(Definition("dummy", BasicStats(50000)), {1, 0, 0});
    combat->StartCombat();
    StepSeconds(9);
    // A speed of 2.0 takes two casts of +0.5 on the base of 1, so this also shows that the buff
    // builds up within a fight.
    EXPECT_GE(hero.StatValue("attack_speed"), 2.0f);
    EXPECT_EQ(logs->Count("Error activating"), 0);
}

class CommonAnimationAbilityTests : public BuffAndStrikeAbilityTests {
protected:
    CommonAnimationAbility& Strike(bool withProjectile) {
        auto& strike = Asset<CommonAnimationAbility>("strike");
        strike.IsActive = true;
        strike.CharacterStarStatModifiers = SameAtEveryStar({StatModifier("physical_damage", 100, 0)});
        if (withProjectile) {
            // The prefab has to be registered before Find can look it up by name.
            Quellor::Game::TriggerAbilityPrefabs::RegisterPrefabs();
            strike.projectile = Engine::Prefabs::Find(Quellor::Game::TriggerAbilityPrefabs::AbilityStrikeProjectile);
        }
        return strike;
    }
};

TEST_F(CommonAnimationAbilityTests, TheCastersTargetTakesOneBoostedHitPerCastDirectlyOrByProjectile) {
    for (bool withProjectile : {false, true}) {
        auto& strike = Strike(withProjectile);
        CharacterBase& hero = Hero(AbilityDefinition("hero", CasterStats(), &strike), 1, {-1, 0, 0});
        CharacterBase& dummy = Enemy(Definition("dummy", BasicStats(50000)), {1, 0, 0});
        auto& taken = RecordHits(dummy);
        int casts = 0;
        bool wasCasting = false;
        combat->StartCombat();
        for (int frame = 0; frame < 60 * 9; ++frame) {
            // Steps one frame at a time because a cast is counted when isCastingAbility turns from
            // false to true; a longer step could jump over a short cast.
            StepFrames(1);
            const bool casting = hero.CombatController()->isCastingAbility;
            casts += casting && !wasCasting;
            wasCasting = casting;
        }
        ASSERT_GE(casts, 2) << withProjectile;
        // The 10 of a basic attack, 110 with the ability's bonus; a projectile still in flight at
        // the end may be one short.
        EXPECT_GE(Count(taken, 110.0f), casts - (withProjectile ? 1 : 0)) << withProjectile;
        EXPECT_LE(Count(taken, 110.0f), casts) << withProjectile;
        // Every hit is either a plain 10 or a boosted 110. Any other amount would mean the bonus
        // was applied in part, applied twice or left on a basic attack.
        EXPECT_EQ(Count(taken, 10.0f) + Count(taken, 110.0f), static_cast<int>(taken.size())) << withProjectile;
        EXPECT_EQ(logs->Count("Error activating"), 0);
        combat->EndCombat();
        Engine::DestroyImmediate(&hero.gameObject());
        Engine::DestroyImmediate(&dummy.gameObject());
        StepFrames(1);
    }
}

TEST_F(CommonAnimationAbilityTests, ItIsCastOnlyAtATargetInRange) {
    auto& strike = Strike(false);
    CharacterBase& hero = Hero(AbilityDefinition("hero", CasterStats(), &strike), 1, {-4, 0, 0});
    CharacterBase& near = Enemy(Definition("near", BasicStats(500)), {1, 0, 0});
    CharacterBase& far = Enemy(Definition("far", BasicStats(500)), {4, 0, 0});
    // Sets the positions again so the distances are exact: the hero is 5 from the near enemy and 8
    // from the far one.
    hero.transform().SetPosition({-4, 0, 0});
    near.transform().SetPosition({1, 0, 0});
    far.transform().SetPosition({4, 0, 0});
    BaseAbility& copy = *hero.ActiveAbility();
    auto* controller = hero.CombatController();
    EXPECT_FALSE(copy.CanUse(hero));
    controller->SetTarget(&far);
    EXPECT_FALSE(copy.CanUse(hero));
    // At x = 3 the hero is 1 from the far enemy and 2 from the near one, so the same hero may cast
    // at the first and not at the second. The answer follows the current target.
    hero.transform().SetPosition(far.transform().position() + Engine::Vector3{-1, 0, 0});
    EXPECT_TRUE(copy.CanUse(hero));
    controller->SetTarget(&near);
    EXPECT_FALSE(copy.CanUse(hero));
}

TEST_F(CommonAnimationAbilityTests, ACastStoppedBeforeItsMomentStrikesNothingAndLogsNothing) {
    struct Case {
        const char* name;
        bool stun;
    };
    for (const Case& c : {Case{"stunned", true}, Case{"target died", false}}) {
        auto& strike = Strike(false);
        CharacterBase& hero = Hero(AbilityDefinition("hero", CasterStats(), &strike), 1, {-1, 0, 0});
        CharacterBase& dummy = Enemy(Definition("dummy", BasicStats(50000)), {1, 0, 0});
        // A second enemy keeps the fight going after the target dies, so the cast is stopped by
        // the loss of its target and not by the end of combat.
        CharacterBase& spare = Enemy(Definition("spare", BasicStats(50000)), {4, 0, 0});
        auto& taken = RecordHits(dummy);
        combat->StartCombat();
        // Waits for the first frame of the cast, so that the stun or the killing blow comes before
        // the strike's moment.
        ASSERT_TRUE(RunUntil([&] { return hero.CombatController()->isCastingAbility; }, 60 * 10)) << c.name;
        if (c.stun) {
            hero.Stun(1.0f);
        } else {
            Quellor::Game::DamageData blow;
            blow.amount = 1000000;
            dummy.TakeDamage(nullptr, blow);
        }
        StepFrames(3);
        // Basic attacks of 10 and the killing blow are in the list as well; only an entry of 110
        // would show that the strike landed.
        EXPECT_EQ(Count(taken, 110.0f), 0) << c.name;
        if (c.stun) {
            EXPECT_FALSE(hero.CombatController()->isCastingAbility);
            // The attack-event subscription must end with the cast, or the next basic attack could
            // set off the stopped strike.
            EXPECT_FALSE(static_cast<CommonAnimationAbility*>(hero.ActiveAbility())->IsListeningAttackEvent());
        }
        EXPECT_EQ(logs->Count("Error activating"), 0) << c.name;
        combat->EndCombat();
        for (CharacterBase* ch : {&hero, &dummy, &spare}) Engine::DestroyImmediate(&ch->gameObject());
        StepFrames(1);
    }
}

} // namespace
