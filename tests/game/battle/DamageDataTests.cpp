#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/json/JsonRecord.h"
#include "game/battle/CombatHistory.h"
#include "game/battle/DamageData.h"
#include "game/content/CharacterStats.h"
#include "game/content/StatModifier.h"

namespace {

using Quellor::Game::CharacterStats;
using Quellor::Game::CombatHistory;
using Quellor::Game::CombatType;
using Quellor::Game::DamageData;
using Quellor::Game::DamageType;
using Quellor::Game::Stat;
using Quellor::Game::StatModifier;

CharacterStats Striker(float physical, float magical, float critChance, float critPower) {
    return CharacterStats({Stat("physical_damage", physical), Stat("magical_damage", magical),
                           Stat("critical_damage_chance", critChance), Stat("critical_power", critPower)});
}

TEST(DamageDataTests, TypeAndAmountFollowTheRequestAndTheStats) {
    struct Case {
        const char* name;
        DamageType requested;
        float physical, magical;
        DamageType expectedType;
        float expectedAmount;
    };
    const std::vector<Case> cases = {
        {"auto picks the larger magical", DamageType::Auto, 40, 60, DamageType::Magical, 60},
        {"auto picks the larger physical", DamageType::Auto, 60, 40, DamageType::Physical, 60},
        {"auto tie goes physical", DamageType::Auto, 50, 50, DamageType::Physical, 50},
        {"physical stays physical", DamageType::Physical, 10, 90, DamageType::Physical, 10},
        {"magical stays magical", DamageType::Magical, 90, 10, DamageType::Magical, 10},
    };
    for (const Case& c : cases) {
        const DamageData hit(c.requested, Striker(c.physical, c.magical, 0, 50));
        EXPECT_EQ(hit.type, c.expectedType) << c.name;
        EXPECT_FLOAT_EQ(hit.amount, c.expectedAmount) << c.name;
        EXPECT_FALSE(hit.isCrit) << c.name;
    }
}

TEST(DamageDataTests, CriticalChanceAndPowerScaleTheHit) {
    Engine::RandomStream random(7);
    DamageData hit;
    for (int i = 0; i < 500; ++i) {
        hit.Init(DamageType::Physical, Striker(100, 0, 0, 50), random);
        ASSERT_FALSE(hit.isCrit);
        ASSERT_FLOAT_EQ(hit.amount, 100);
    }
    int crits = 0;
    for (int i = 0; i < 500; ++i) {
        hit.Init(DamageType::Physical, Striker(100, 0, 100, 50), random);
        if (hit.isCrit) {
            ++crits;
            ASSERT_FLOAT_EQ(hit.amount, 150);
        }
    }
    EXPECT_EQ(crits, 500);

    // A power of 0 still counts as a critical hit, with no extra damage.
    hit.Init(DamageType::Magical, Striker(0, 80, 100, 0), random);
    EXPECT_TRUE(hit.isCrit);
    EXPECT_FLOAT_EQ(hit.amount, 80);

    // About one hit in five at 20 percent.
    crits = 0;
    for (int i = 0; i < 5000; ++i) {
        hit.Init(DamageType::Auto, Striker(40, 60, 20, 50), random);
        if (hit.isCrit) ++crits;
    }
    EXPECT_NEAR(crits, 1000, 150);
}

TEST(DamageDataTests, ModifiersOfTheChosenDamageStatActAfterTheCrit) {
    const std::vector<StatModifier> modifiers = {
        {"physical_damage", 10, 0}, {"magical_damage", 1000, 0}, {"physical_damage", 0, 2}};
    Engine::Random::InitState(3);
    const DamageData crit(DamageType::Physical, Striker(100, 0, 100, 50), modifiers);
    EXPECT_TRUE(crit.isCrit);
    EXPECT_FLOAT_EQ(crit.amount, (150 + 10) * 2);

    const DamageData none(DamageType::Magical, Striker(0, 30, 0, 50), std::vector<StatModifier>{{"armor", 5, 3}});
    EXPECT_FLOAT_EQ(none.amount, 30);
}

TEST(DamageDataTests, CopyAndText) {
    DamageData hit(DamageType::Magical, Striker(0, 45, 0, 0));
    hit.isCrit = true;
    const DamageData copy(hit);
    EXPECT_EQ(copy.type, DamageType::Magical);
    EXPECT_FLOAT_EQ(copy.amount, 45);
    EXPECT_TRUE(copy.isCrit);
    EXPECT_EQ(copy.ToString(), "Type:Magical, Amount:45, Crit:True");
}

TEST(DamageDataTests, CombatHistoryIsSavedWithTheTypeAsANumber) {
    const std::vector<CombatHistory> results = {{CombatType::Monster, true}, {CombatType::Player, false}};
    EXPECT_EQ(Engine::ToJsonGeneralText(results), R"([{"combatType":1,"hasWin":true},{"combatType":0,"hasWin":false}])");

    std::vector<CombatHistory> back;
    ASSERT_TRUE(Engine::TryFromJsonGeneralText(Engine::ToJsonGeneralText(results), back));
    EXPECT_EQ(back, results);
}

} // namespace
