/*
 * Checks two abilities that pick the opponent furthest from the caster: an arrow that damages
 * those on its path, and a bolt that only stuns the one aimed at. The asset helpers fill in an
 * ability's settings, a hero is built from a definition holding that asset, and Cast starts the
 * ability. The target is chosen when the cast starts, but the projectile appears only later, at
 * the hit moment, so the tests step frames until it exists and again until it has gone. What
 * happens between those points, such as a target moving, dying or being destroyed, is what most
 * cases are about.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/battle/CollidableProjectile.h"
#include "game/battle/ParabolicProjectile.h"
#include "game/battle/abilities/AbilityEffects.h"
#include "game/battle/abilities/ShootBigArrowAbility.h"
#include "game/battle/abilities/StunFurthestEnemyAbility.h"
#include "game/battle/abilities/SupportAbilityPrefabs.h"
#include "tests/game/battle/abilities/SupportAbilityFixture.h"

namespace {

using Quellor::Game::AbilityEffects;
using Quellor::Game::BaseAbility;
using Quellor::Game::CharacterBase;
using Quellor::Game::CollidableProjectile;
using Quellor::Game::ParabolicProjectile;
using Quellor::Game::Projectile;
using Quellor::Game::ShootBigArrowAbility;
using Quellor::Game::StatModifier;
using Quellor::Game::StunFurthestEnemyAbility;
using Quellor::Game::SupportAbilityPrefabs;

class FurthestEnemyAbilityTests : public GameTests::SupportAbilityFixture {
protected:
    ShootBigArrowAbility& ArrowAsset() {
        auto& asset = Asset<ShootBigArrowAbility>("big_arrow");
        asset.IsActive = true;
        asset.arrowPrefab = Template(SupportAbilityPrefabs::BigArrowProjectile);
        asset.arrowSpeed = 10.0f;
        // One row for each star level, lowest first. Each adds its amount to the physical damage
        // and then doubles the sum.
        for (float add : {20.0f, 30.0f, 40.0f, 50.0f})
            asset.CharacterStarStatModifiers.push_back({{StatModifier("physical_damage", add, 2.0f)}});
        return asset;
    }

    StunFurthestEnemyAbility& StunAsset() {
        auto& asset = Asset<StunFurthestEnemyAbility>("stun_bolt");
        asset.IsActive = true;
        asset.projectilePrefab = Template(SupportAbilityPrefabs::StunBoltProjectile);
        // One duration for each star level, so a two-star caster stuns for 2.0 s.
        asset.stunDuration = Table(1.5f, 2.0f, 2.5f, 3.0f);
        return asset;
    }
};

// Positions around a caster at the origin; -1 marks a dead opponent's index.
TEST_F(FurthestEnemyAbilityTests, TheFurthestLivingOpponentIsChosenStrictly) {
    // Both dead and expected are indexes into positions, and an expected index of -1 means that
    // nobody is chosen.
    struct Row {
        const char* name;
        std::vector<Engine::Vector3> positions;
        int dead;
        int expected;
    };
    const std::vector<Row> rows = {
        {"greatest distance", {{1, 0, 0}, {3, 0, 0}, {2, 0, 0}}, -1, 1},
        {"a tie keeps the earlier one", {{3, 0, 0}, {0, 0, 3}}, -1, 0},
        {"distance 0 is never chosen", {{0, 0, 0}}, -1, -1},
        {"the dead are skipped", {{1, 0, 0}, {5, 0, 0}}, 1, 0},
    };
    CharacterBase& caster = At(Character(Definition("caster", BasicStats(100))), {0, 0, 0});
    for (const Row& row : rows) {
        // The caster is in the list as well, at distance 0, and must not come out as its own
        // target. It is left out of members so that the row's indexes match.
        std::vector<Engine::Handle<CharacterBase>> list{Engine::Handle<CharacterBase>(&caster)};
        std::vector<CharacterBase*> members;
        for (std::size_t i = 0; i < row.positions.size(); ++i) {
            CharacterBase& c = At(Character(Definition("o", BasicStats(100))), row.positions[i]);
            // A dead index of -1 equals no i, so everybody in such a row is alive.
            c.CurrentHealth = static_cast<int>(i) == row.dead ? 0.0f : 100.0f;
            list.emplace_back(&c);
            members.push_back(&c);
        }
        CharacterBase* expected = row.expected < 0 ? nullptr : members[static_cast<std::size_t>(row.expected)];
        EXPECT_EQ(AbilityEffects::FurthestCharacter(caster, list), expected) << row.name;
    }
}

TEST_F(FurthestEnemyAbilityTests, TheArrowTimesItsFlightAtReleaseAndPiercesEveryOpponentOnItsWay) {
    CharacterBase& caster = At(Hero(AbilityDefinition("archer", BasicStats(400), &ArrowAsset())), {-3, 0, 0});
    CharacterBase& near = At(WithBody(Enemy(Definition("near", BasicStats(500)))), {0, 0, 0});
    CharacterBase& far = At(WithBody(Enemy(Definition("far", BasicStats(500)))), {3, 0, 0});
    Engine::Task<void> cast = Cast(caster);
    // The choice is already made when Cast returns, well before the arrow is released.
    EXPECT_EQ(CopyOf<ShootBigArrowAbility>(caster).furthestEnemy.Get(), &far);
    // The target walks away before the release: 12 units at speed 10.
    far.transform().SetPosition({9, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return !Live<CollidableProjectile>().empty(); }, 120));
    // The flight is measured to where the target stands at the release: from -3 to 9 is 12 units,
    // or 1.2 s. Its position at the start of the cast would have given 6 units and 0.6 s.
    EXPECT_NEAR(Live<CollidableProjectile>().front()->duration, 1.2f, 1e-4f);
    ASSERT_TRUE(RunUntil([&] { return Live<CollidableProjectile>().empty(); }, 200));

    // Physical damage 10, then the one-star modifier: (10 + 20) x 2.
    EXPECT_FLOAT_EQ(near.CurrentHealth, 500.0f - 60.0f);
    EXPECT_FLOAT_EQ(far.CurrentHealth, 500.0f - 60.0f);
    ASSERT_TRUE(RunUntil([&] { return cast.IsCompleted(); }, 120));
    EXPECT_EQ(logs->Count("Error activating"), 0);
}

TEST_F(FurthestEnemyAbilityTests, ASpellcastersBoltScalesOnItsMagicAndStrikesMagically) {
    auto stats = BasicStats(400);
    // With no physical damage left, the hit can only come from the magical stat.
    for (auto& stat : stats) {
        if (stat.Id == "physical_damage") stat.InitialValue = 0;
        if (stat.Id == "magical_damage") stat.InitialValue = 30;
    }
    auto& bolt = ArrowAsset();
    // This replaces the one-star row, and has to happen before the hero is built from the asset.
    bolt.CharacterStarStatModifiers[0] = {{StatModifier("magical_damage", 10.0f, 2.0f)}};
    CharacterBase& caster = At(Hero(AbilityDefinition("shaman", stats, &bolt)), {-3, 0, 0});
    // Magic armour 25 halves a magical hit; armour would not touch it.
    CharacterBase& far = At(WithBody(Enemy(Definition("far", BasicStats(500, 1000, 25)))), {3, 0, 0});
    Engine::Task<void> cast = Cast(caster);
    // Both conditions are needed: there is no projectile before the release either, so its absence
    // alone would end the wait on the first frame.
    ASSERT_TRUE(RunUntil([&] { return cast.IsCompleted() && Live<CollidableProjectile>().empty(); }, 300));
    // The magic damage is (30 + 10) x 2 = 80, halved to 40, which leaves 460.
    EXPECT_FLOAT_EQ(far.CurrentHealth, 500.0f - (30.0f + 10.0f) * 2.0f / 2.0f);
}

// A cast that loses its target before the hit moment, or is cancelled then, shoots nothing.
TEST_F(FurthestEnemyAbilityTests, ACastLosingItsTargetOrCancelledBeforeTheHitMomentEndsQuietly) {
    struct Row {
        const char* name;
        bool stun;
        bool cancel;
    };
    const std::vector<Row> rows = {
        {"arrow, target destroyed", false, false},
        {"arrow, cancelled", false, true},
        {"stun, target destroyed", true, false},
        {"stun, cancelled", true, true},
    };
    for (const Row& row : rows) {
        // The two branches have unrelated pointer types, so one is cast to the base and the other
        // then converts to it.
        BaseAbility* asset = row.stun ? static_cast<BaseAbility*>(&StunAsset()) : &ArrowAsset();
        CharacterBase& caster = At(Hero(AbilityDefinition("caster", BasicStats(400), asset)), {-3, 0, 0});
        CharacterBase& near = At(Enemy(Definition("near", BasicStats(500))), {0, 0, 0});
        CharacterBase& far = At(Enemy(Definition("far", BasicStats(500))), {3, 0, 0});
        // A fresh source for each row, since a cancelled one would stop the next row's cast as
        // well.
        Engine::CancellationTokenSource source;
        Engine::Task<void> cast = Cast(caster, source.Token());
        // Long enough for the cast to be under way, but still short of the hit moment.
        StepSeconds(0.1);
        if (row.cancel) source.Cancel();
        else Engine::DestroyImmediate(&far.gameObject());
        ASSERT_TRUE(RunUntil([&] { return cast.IsCompleted(); }, 120)) << row.name;
        // A further second gives a late projectile time to appear and land.
        StepSeconds(1.0);
        EXPECT_TRUE(Live<Projectile>().empty()) << row.name;
        EXPECT_FLOAT_EQ(near.CurrentHealth, 500.0f) << row.name;
        EXPECT_EQ(near.StunTimer, 0.0f) << row.name;
        EXPECT_EQ(logs->Count("Error activating"), 0) << row.name;
        // Without this cleanup the next row would find leftover opponents to aim at.
        Engine::DestroyImmediate(&caster.gameObject());
        Engine::DestroyImmediate(&near.gameObject());
        if (row.cancel) Engine::DestroyImmediate(&far.gameObject());
        StepFrames(1);
    }
}

TEST_F(FurthestEnemyAbilityTests, TheStunBoltStunsTheOpponentAimedAtUnlessItDiedInFlight) {
    for (const bool dies : {false, true}) {
        CharacterBase& caster = At(Hero(AbilityDefinition("crossbow", BasicStats(400), &StunAsset()), 2), {-3, 0, 0});
        CharacterBase& near = At(Enemy(Definition("near", BasicStats(500))), {0, 0, 0});
        CharacterBase& far = At(Enemy(Definition("far", BasicStats(500))), {3, 0, 0});
        Engine::Task<void> cast = Cast(caster);
        ASSERT_TRUE(RunUntil([&] { return !Live<ParabolicProjectile>().empty(); }, 120));
        // A later cast of the same copy aiming elsewhere must not redirect the bolt in flight.
        CopyOf<StunFurthestEnemyAbility>(caster).furthestCharacter = &near;
        // The bolt is already in the air here, so the death has to be noticed on arrival and not
        // at the release.
        if (dies) far.CurrentHealth = 0.0f;
        ASSERT_TRUE(RunUntil([&] { return Live<ParabolicProjectile>().empty(); }, 120));

        EXPECT_FLOAT_EQ(far.StunTimer, dies ? 0.0f : 2.0f) << "dies " << dies;
        EXPECT_EQ(near.StunTimer, 0.0f);
        EXPECT_FLOAT_EQ(near.CurrentHealth, 500.0f);
        if (!dies) {
            EXPECT_FLOAT_EQ(far.CurrentHealth, 500.0f) << "a stun bolt deals no damage";
        }
        ASSERT_TRUE(RunUntil([&] { return cast.IsCompleted(); }, 120));
        for (CharacterBase* c : {&caster, &near, &far}) Engine::DestroyImmediate(&c->gameObject());
        StepFrames(1);
    }
    EXPECT_EQ(logs->Count("Error activating"), 0);
}

} // namespace
