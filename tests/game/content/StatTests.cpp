#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/content/CharacterStats.h"
#include "game/content/Stat.h"
#include "game/content/StatIds.h"
#include "game/content/StatModifier.h"
#include "tests/support/LogCapture.h"

namespace {

using Quellor::Game::CharacterStats;
using Quellor::Game::Stat;
using Quellor::Game::StatIds;
using Quellor::Game::StatModifier;

struct ValueCase {
    const char* name;
    float initial;
    std::vector<StatModifier> modifiers; // put on under keys "k0", "k1", ... in this order
    float expected;
};

TEST(StatTests, ValueAppliesEachModifierInSlotOrder) {
    const std::vector<ValueCase> cases = {
        {"no modifiers", 120.0f, {}, 120.0f},
        {"add 0 mult 0 changes nothing", 50.0f, {{"armor", 0.0f, 0.0f}}, 50.0f},
        {"mult 0 means no factor", 50.0f, {{"armor", 5.0f, 0.0f}}, 55.0f},
        {"multiply then add", 100.0f, {{"max_health", 0.0f, 1.8f}, {"max_health", 20.0f, 0.0f}}, 200.0f},
        {"add then multiply", 100.0f, {{"max_health", 20.0f, 0.0f}, {"max_health", 0.0f, 1.8f}}, 216.0f},
        {"no lower bound", 10.0f, {{"armor", -30.0f, 0.0f}}, -20.0f},
    };
    for (const ValueCase& c : cases) {
        Stat stat("max_health", c.initial);
        for (std::size_t i = 0; i < c.modifiers.size(); ++i) stat.AddModifier("k" + std::to_string(i), c.modifiers[i]);
        EXPECT_FLOAT_EQ(stat.Value(), c.expected) << c.name;
        EXPECT_FLOAT_EQ(stat.CalculateStatValue(), c.expected) << c.name;
    }
}

TEST(StatTests, ReplacingAKeyKeepsItsSlotAndANewKeyTakesTheLastVacatedSlot) {
    Stat stat("physical_damage", 0.0f);
    stat.AddModifier("A", StatModifier("physical_damage", 10.0f, 0.0f));
    stat.AddModifier("B", StatModifier("physical_damage", 0.0f, 2.0f));
    EXPECT_FLOAT_EQ(stat.Value(), 20.0f);

    stat.AddModifier("A", StatModifier("physical_damage", 20.0f, 0.0f));
    EXPECT_FLOAT_EQ(stat.Value(), 40.0f) << "A stays ahead of B";

    stat.RemoveModifier("A");
    stat.AddModifier("C", StatModifier("physical_damage", 5.0f, 0.0f));
    EXPECT_FLOAT_EQ(stat.Value(), 10.0f) << "C took A's slot, ahead of B";

    // With two vacated slots the most recent one is reused first.
    stat.AddModifier("D", StatModifier("physical_damage", 0.0f, 3.0f));
    stat.RemoveModifier("C"); // slot 0
    stat.RemoveModifier("D"); // slot 2
    stat.AddModifier("E", StatModifier("physical_damage", 1.0f, 0.0f));
    stat.AddModifier("F", StatModifier("physical_damage", 0.0f, 0.5f));
    // Slots: F (x0.5), B (x2), E (+1): ((0 x 0.5) x 2) + 1.
    EXPECT_FLOAT_EQ(stat.Value(), 1.0f);
    EXPECT_EQ(stat.ModifierList.Count(), 3u);

    stat.RemoveModifier("absent");
    EXPECT_EQ(stat.ModifierList.Count(), 3u);
}

TEST(StatTests, AStoredModifierObjectIsSharedAndAReplacementCopiesOnlyItsValues) {
    Stat health("max_health", 100.0f);
    auto star = std::make_shared<StatModifier>("star_count", 0.0f, 1.0f);
    health.AddModifier("star_count_power", star);
    star->MultValue = 1.8f;
    EXPECT_FLOAT_EQ(health.Value(), 180.0f) << "the stat reads the shared object";

    auto other = std::make_shared<StatModifier>("other_id", 10.0f, 0.0f);
    health.AddModifier("star_count_power", other);
    EXPECT_EQ(star->Id, "star_count") << "the stored object keeps its id";
    EXPECT_FLOAT_EQ(star->AddValue, 10.0f);
    EXPECT_FLOAT_EQ(star->MultValue, 0.0f);
    other->AddValue = 99.0f;
    EXPECT_FLOAT_EQ(health.Value(), 110.0f) << "the replacement object itself is not stored";
}

TEST(StatTests, TextForms) {
    EXPECT_EQ(StatModifier("armor", 5.0f, 0.0f).ToString(), "+5");
    EXPECT_EQ(StatModifier("armor", 0.0f, 1.5f).ToString(), "x1.5");
    EXPECT_EQ(StatModifier("armor", 5.0f, 2.0f).ToString(), "(base + 5) x 2");
    EXPECT_EQ(StatModifier("armor", 0.5f, 0.0f).ToString(), "+0.5");
    EXPECT_EQ(Stat("max_health", 120.0f).ToString(), "120.0");
    EXPECT_EQ(Stat("attack_speed", 0.85f).ToString(), "0.9");
}

TEST(StatTests, SubstractTakesBothMembersOff) {
    StatModifier modifier("armor", 10.0f, 1.5f);
    modifier.Substract(StatModifier("armor", 4.0f, 0.5f));
    EXPECT_FLOAT_EQ(modifier.AddValue, 6.0f);
    EXPECT_FLOAT_EQ(modifier.MultValue, 1.0f);
}

TEST(StatTests, StatIdsAreTheThirteenInOrder) {
    const std::vector<std::string> expected = {
        "max_health", "health_regen", "max_mana",   "mana_regen",   "physical_damage",        "magical_damage",
        "armor",      "magic_armor",  "move_speed", "attack_speed", "critical_damage_chance", "critical_power",
        "range"};
    EXPECT_EQ(StatIds::GetStatIds(), expected);
    EXPECT_EQ(Stat().GetStatIds(), expected);
    EXPECT_EQ(StatModifier().GetStatIds(), expected);
}

TEST(CharacterStatsTests, LookupsTakeTheFirstStatAndModifiersGoToTheStatTheyName) {
    TestSupport::LogCapture logs;
    CharacterStats stats({Stat("armor", 10.0f), Stat("max_health", 100.0f), Stat("armor", 99.0f)});
    ASSERT_NE(stats.GetStatById("armor"), nullptr);
    EXPECT_FLOAT_EQ(stats.GetStatById("armor")->Value(), 10.0f);
    EXPECT_EQ(stats.GetStatById("Armor"), nullptr) << "ids compare exactly";

    stats.AddStatModifier("item", StatModifier("armor", 5.0f, 0.0f));
    EXPECT_FLOAT_EQ(stats.GetStatById("armor")->Value(), 15.0f);
    EXPECT_FLOAT_EQ(stats.stats[2].Value(), 99.0f);

    stats.RemoveStatModifier("item", "armor");
    EXPECT_FLOAT_EQ(stats.GetStatById("armor")->Value(), 10.0f);
    stats.RemoveStatModifier("item", "range"); // no such stat: nothing happens

    stats.AddStatModifier("item", StatModifier("range", 1.0f, 0.0f));
    EXPECT_EQ(logs.Count("has no stat 'range'"), 1);
}

} // namespace
