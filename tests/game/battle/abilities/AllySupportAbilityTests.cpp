/*
 * Runs the shield and heal casts against small rosters of heroes and enemies, then reads health,
 * shields and live projectiles to see who was served. The cast tests configure an ability asset,
 * build a caster from it, start the cast as a task and step time by hand, so each result is read
 * only after the steps that should produce it. Cancelled casts get extra time at the end, so that
 * a late effect would still be caught. The heal's choice of target is also tested on its own,
 * without a cast.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/battle/ParabolicProjectile.h"
#include "game/battle/abilities/AlliesGainShieldAbility.h"
#include "game/battle/abilities/HealAllyAbility.h"
#include "game/battle/abilities/SupportAbilityPrefabs.h"
#include "tests/game/battle/abilities/SupportAbilityFixture.h"

namespace {

using Quellor::Game::AlliesGainShieldAbility;
using Quellor::Game::CharacterBase;
using Quellor::Game::HealAllyAbility;
using Quellor::Game::ParabolicProjectile;
using Quellor::Game::SupportAbilityPrefabs;

class AllySupportAbilityTests : public GameTests::SupportAbilityFixture {
protected:
    // The table holds one share of maximum health per star level, so a two-star caster gives 0.2.
    // The distances in the tests are chosen around the radius of 2.
    AlliesGainShieldAbility& ShieldAsset() {
        auto& asset = Asset<AlliesGainShieldAbility>("shield_wall");
        asset.IsActive = true;
        asset.shieldMaxHealthPercentage = Table(0.1f, 0.2f, 0.3f, 0.4f);
        asset.radius = 2.0f;
        asset.allyShieldProjectilePrefab = Template(SupportAbilityPrefabs::ShieldDropProjectile);
        asset.allyShieldExplosionPrefab = Template(SupportAbilityPrefabs::ShieldDropExplosion);
        return asset;
    }

    HealAllyAbility& HealAsset() {
        auto& asset = Asset<HealAllyAbility>("healing_seed");
        asset.IsActive = true;
        asset.healPercents = Table(0.1f, 0.2f, 0.3f, 0.4f);
        asset.projectilePrefab = Template(SupportAbilityPrefabs::HealSeedProjectile);
        return asset;
    }

    static float MaxHealth(const CharacterBase& c) { return c.StatValue("max_health"); }
};

TEST_F(AllySupportAbilityTests, ShieldGoesToTheCasterAndAlliesInReachOfWhereTheCastBegan) {
    CharacterBase& caster = At(Hero(AbilityDefinition("wall", BasicStats(1000), &ShieldAsset()), 2), {0, 0, 0});
    // This ally stands exactly 2.0 away, so the edge of the radius counts as in reach, while 2.5
    // does not. The dead hero and the enemy stand at distance 1, well inside, so only their state
    // or their side can exclude them.
    CharacterBase& atEdge = At(Hero(Definition("edge", BasicStats(500))), {2, 0, 0});
    CharacterBase& beyond = At(Hero(Definition("beyond", BasicStats(500))), {2.5f, 0, 0});
    CharacterBase& dead = At(Hero(Definition("dead", BasicStats(500))), {1, 0, 0});
    CharacterBase& enemy = At(Enemy(Definition("enemy", BasicStats(500))), {0, 0, 1});
    dead.CurrentHealth = 0.0f;

    Engine::Task<void> cast = Cast(caster);
    // After 0.2 s the cast is still in its first wait: the start point is taken but no shield is
    // given yet. Measured from x = 10, the ally at x = 2 would be 8 away and get nothing.
    StepSeconds(0.2);
    // The reach is measured from where the cast began, not from where the caster walked since.
    caster.transform().SetPosition({10, 0, 0});
    StepSeconds(0.5);

    // The caster's star level (2) picks 0.2 for everyone; the shield rule doubles what it is given.
    EXPECT_FLOAT_EQ(caster.CurrentShield, 2.0f * 0.2f * MaxHealth(caster));
    // The share comes from the caster, the maximum health from each receiver: 2 * 0.2 * 1000 = 400
    // for the caster, 2 * 0.2 * 500 = 200 here.
    EXPECT_FLOAT_EQ(atEdge.CurrentShield, 2.0f * 0.2f * MaxHealth(atEdge));
    EXPECT_EQ(beyond.CurrentShield, 0.0f);
    EXPECT_EQ(dead.CurrentShield, 0.0f);
    EXPECT_EQ(enemy.CurrentShield, 0.0f);
    EXPECT_EQ(Live<ParabolicProjectile>().size(), 1u) << "one drop, onto the one shielded ally";

    // The cast lasts 1.3 ability-animation durations.
    StepSeconds(0.4);
    // The steps add up to 1.1 s here and to 1.4 s after the next one, which brackets the end of
    // the cast.
    EXPECT_FALSE(cast.IsCompleted());
    StepSeconds(0.3);
    EXPECT_TRUE(cast.IsCompleted());
    EXPECT_EQ(logs->Count("Error activating"), 0);
}

TEST_F(AllySupportAbilityTests, ShieldCastCancelledInItsFirstWaitGivesNoShieldAndEndsQuietly) {
    CharacterBase& caster = At(Hero(AbilityDefinition("wall", BasicStats(1000), &ShieldAsset())), {0, 0, 0});
    CharacterBase& ally = At(Hero(Definition("ally", BasicStats(500))), {1, 0, 0});
    Engine::CancellationTokenSource source;
    Engine::Task<void> cast = Cast(caster, source.Token());
    StepSeconds(0.2);
    source.Cancel();
    StepFrames(2);
    EXPECT_TRUE(cast.IsCompleted());
    // Runs past 1.4 s, by when an uncancelled cast has given its shields and ended, so a shield
    // that merely came late would show.
    StepSeconds(1.5);
    EXPECT_EQ(caster.CurrentShield, 0.0f);
    EXPECT_EQ(ally.CurrentShield, 0.0f);
    EXPECT_EQ(logs->Count("Error activating"), 0);
}

// Each row: (max health, health) per roster member, -1 health for a dead one; the chosen index.
TEST_F(AllySupportAbilityTests, HealTargetNeedsBothMoreMaximumHealthAndASmallerShareLeft) {
    struct Row {
        const char* name;
        std::vector<std::pair<float, float>> members;
        int expected;
    };
    // In the first row the search starts with 400/400, a share of 1. The second member has more
    // maximum health and a share of 0.5, so it replaces the first. The third has a share of only
    // 0.25 but a smaller maximum, so index 1 stays chosen.
    const std::vector<Row> rows = {
        {"both better wins", {{400, 400}, {1000, 500}, {400, 100}}, 1},
        {"more maximum alone is not enough", {{400, 200}, {1000, 900}}, 0},
        {"smaller share alone is not enough", {{1000, 900}, {400, 100}}, 0},
        {"equal maximum never replaces", {{500, 400}, {500, 100}}, 0},
        {"the dead are skipped", {{1000, -1}, {400, 100}}, 1},
        {"nobody alive", {{1000, -1}}, -1},
    };
    for (const Row& row : rows) {
        std::vector<Engine::Handle<CharacterBase>> list;
        std::vector<CharacterBase*> members;
        for (const auto& [maxHealth, health] : row.members) {
            CharacterBase& c = Character(Definition("m", BasicStats(maxHealth)));
            c.CurrentHealth = health < 0.0f ? 0.0f : health;
            list.emplace_back(&c);
            members.push_back(&c);
        }
        // The empty handle goes into the list only, not into members, so the expected indices in
        // the rows need no shift. Each row has at least one member, which keeps begin() + 1 valid.
        list.insert(list.begin() + 1, Engine::Handle<CharacterBase>()); // a destroyed entry
        CharacterBase* expected = row.expected < 0 ? nullptr : members[static_cast<std::size_t>(row.expected)];
        EXPECT_EQ(HealAllyAbility::ChooseTarget(list), expected) << row.name;
    }
}

TEST_F(AllySupportAbilityTests, TheSeedHealsTheAllyChosenAtLaunchEvenWhenALaterCastChoosesAnother) {
    CharacterBase& caster = At(Hero(AbilityDefinition("druid", BasicStats(400), &HealAsset()), 2), {0, 0, 0});
    CharacterBase& tank = At(Hero(Definition("tank", BasicStats(1000))), {3, 0, 0});
    CharacterBase& other = At(Hero(Definition("other", BasicStats(400))), {0, 0, 3});
    tank.CurrentHealth = 300.0f;
    other.CurrentHealth = 100.0f;
    auto& copy = CopyOf<HealAllyAbility>(caster);

    Engine::Task<void> cast = Cast(caster);
    // The target is already set when Cast returns, before any frame has run. The tank wins with
    // 300 of 1000; the other ally has the smaller share, 100 of 400, but less maximum health than
    // the tank.
    EXPECT_EQ(copy.healTarget.Get(), &tank);
    ASSERT_TRUE(RunUntil([&] { return !Live<ParabolicProjectile>().empty(); }, 120));
    // Stands in for a later cast that picks someone else while the seed is in the air. The seed
    // must keep its own target and not read this field on landing.
    copy.healTarget = &other;
    ASSERT_TRUE(RunUntil([&] { return Live<ParabolicProjectile>().empty(); }, 120));

    // Two stars pick 0.2 of the target's maximum: 300 + 0.2 * 1000 = 500.
    EXPECT_FLOAT_EQ(tank.CurrentHealth, 300.0f + 0.2f * MaxHealth(tank));
    EXPECT_FLOAT_EQ(other.CurrentHealth, 100.0f);
    ASSERT_TRUE(RunUntil([&] { return cast.IsCompleted(); }, 120));
    EXPECT_EQ(logs->Count("Error activating"), 0);
}

TEST_F(AllySupportAbilityTests, HealCastCancelledBeforeItsHitMomentHealsNobody) {
    CharacterBase& caster = At(Hero(AbilityDefinition("druid", BasicStats(400), &HealAsset())), {0, 0, 0});
    CharacterBase& tank = At(Hero(Definition("tank", BasicStats(1000))), {3, 0, 0});
    tank.CurrentHealth = 300.0f;
    Engine::CancellationTokenSource source;
    Engine::Task<void> cast = Cast(caster, source.Token());
    StepSeconds(0.1);
    source.Cancel();
    StepFrames(2);
    EXPECT_TRUE(cast.IsCompleted());
    StepSeconds(1.5);
    EXPECT_TRUE(Live<ParabolicProjectile>().empty());
    EXPECT_FLOAT_EQ(tank.CurrentHealth, 300.0f);
    // A cancelled cast must also drop its subscription to the attack event, or a later attack
    // could still launch the seed.
    EXPECT_FALSE(CopyOf<HealAllyAbility>(caster).IsListeningAttackEvent());
    EXPECT_EQ(logs->Count("Error activating"), 0);
}

} // namespace
