/*
 * Checks how a character's per-level stats are looked up, copied and scaled, and how its JSON
 * definition is validated. Levels count from 1 while the table counts from 0, so lookups shift by
 * one and clamp at both ends. The stored table is shared content: a fight takes fresh stats from
 * it and puts modifiers on those, leaving the table as it was. The last test feeds a valid
 * definition and then broken variants through the reader, matching each refusal by file and field.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/Json.h"
#include "game/content/CharacterData.h"
#include "game/content/CharacterDatas.h"
#include "game/content/CharacterIds.h"
#include "engine/json/AssetReader.h"

namespace {

using Quellor::Game::CharacterData;
using Quellor::Game::CharacterDatas;
using Quellor::Game::CharacterRole;
using Quellor::Game::CharacterStats;
using Engine::AssetError;
using Engine::AssetReader;
using Quellor::Game::Stat;
using Quellor::Game::StatModifier;

// Gives each level a distinct health value, 100 for level 1, 200 for level 2 and so on, so entries
// can be told apart.
CharacterData WithLevels(int count) {
    CharacterData data;
    data.id = "archer";
    for (int i = 0; i < count; ++i)
        data.statsPerLevel.push_back(CharacterStats({Stat("max_health", 100.0f * (i + 1))}));
    return data;
}

TEST(CharacterDataTests, LevelLookupsClampToTheTable) {
    const CharacterData data = WithLevels(5);
    // Level 2 maps to entry 1. Levels -3 and 0 fall back to entry 0, and level 9 of a five-level
    // table stops at entry 4. Addresses are compared, so the lookup must return a reference into
    // the table and not a copy; that reference is lost if the table is later resized.
    const struct {
        int level;
        int entry;
    } cases[] = {{-3, 0}, {0, 0}, {1, 0}, {2, 1}, {5, 4}, {9, 4}};
    for (const auto& c : cases)
        EXPECT_EQ(&data.GetStatsForLevel(c.level), &data.statsPerLevel[c.entry]) << "level " << c.level;
}

TEST(CharacterDataTests, FreshStatsStartFromTheStoredValuesAndNeverReachTheAsset) {
    CharacterData data = WithLevels(2);
    // Armor is added to the stored level 1 entry before any fresh stats are taken, so both copies
    // below carry it and have two stats.
    data.statsPerLevel[0].stats.emplace_back("armor", 10.0f);
    CharacterStats first = data.NewStatsForLevel(1);
    CharacterStats second = data.NewStatsForLevel(1);
    ASSERT_EQ(first.stats.size(), 2u);
    EXPECT_EQ(first.stats[0].Id, "max_health");
    EXPECT_FLOAT_EQ(first.stats[0].InitialValue, 100.0f);
    EXPECT_EQ(first.stats[0].ModifierList.Count(), 0u);

    // The modifier goes to the first copy alone: its armor becomes 10 + 5 = 15, while the second
    // copy still reads 10 and the stored entry has no modifiers. A modifier list shared between
    // copies would break the last two checks.
    first.AddStatModifier("item", StatModifier("armor", 5.0f, 0.0f));
    EXPECT_FLOAT_EQ(first.GetStatById("armor")->Value(), 15.0f);
    EXPECT_FLOAT_EQ(second.GetStatById("armor")->Value(), 10.0f);
    EXPECT_EQ(data.statsPerLevel[0].GetStatById("armor")->ModifierList.Count(), 0u);
}

TEST(CharacterDataTests, ScaleStatsWithLevelBuildsFourLevelsInSinglePrecision) {
    CharacterData data;
    data.statsPerLevel.push_back(
        CharacterStats({Stat("max_health", 100.0f), Stat("armor", 12.5f), Stat("range", 3.0f), Stat("move_speed", 2.5f),
                        Stat("max_mana", 80.0f), Stat("mana_regen", 10.0f)}));
    // Starts from a table holding just level 1 and adds four more levels. Each one multiplies the
    // level 1 value by a further 1.1 and rounds to two decimals.
    data.ScaleStatsWithLevel();
    ASSERT_EQ(data.statsPerLevel.size(), 5u);
    const float health[] = {100.0f, 110.0f, 121.0f, 133.1f, 146.41f};
    // Rounding must not feed into the next level: 12.5 * 1.331 = 16.6375 gives 16.64, whereas
    // going on from the rounded 15.12 would give 16.632 and so 16.63.
    const float armor[] = {12.5f, 13.75f, 15.12f, 16.64f, 18.3f}; // 15.125 rounds to even
    for (int level = 0; level < 5; ++level) {
        const CharacterStats& stats = data.statsPerLevel[level];
        // Compared exactly rather than within a tolerance, so a change in the order or precision
        // of the arithmetic shows up here.
        EXPECT_EQ(stats.stats[0].InitialValue, health[level]) << "level " << level + 1;
        EXPECT_EQ(stats.stats[1].InitialValue, armor[level]) << "level " << level + 1;
        // Range, move speed and the two mana stats keep their level 1 value at each level; of the
        // stats in this test, health and armor grow.
        EXPECT_EQ(stats.GetStatById("range")->InitialValue, 3.0f);
        EXPECT_EQ(stats.GetStatById("move_speed")->InitialValue, 2.5f);
        EXPECT_EQ(stats.GetStatById("max_mana")->InitialValue, 80.0f);
        EXPECT_EQ(stats.GetStatById("mana_regen")->InitialValue, 10.0f);
    }

    // A second run rebuilds the table from level 1 instead of appending to it.
    data.ScaleStatsWithLevel();
    ASSERT_EQ(data.statsPerLevel.size(), 5u);
    EXPECT_EQ(data.statsPerLevel[4].stats[0].InitialValue, 146.41f);
}

TEST(CharacterDataTests, RoleIconsAndHeroIdOptions) {
    CharacterDatas datas;
    // The same role is listed twice on purpose: the first entry wins. A role without an entry
    // gives null, so callers must check before dereferencing.
    datas.characterRoleIcons = {{CharacterRole::PhysicalTank, "tank"}, {CharacterRole::PhysicalTank, "second"}};
    ASSERT_NE(datas.GetRoleIcon(CharacterRole::PhysicalTank), nullptr);
    EXPECT_EQ(*datas.GetRoleIcon(CharacterRole::PhysicalTank), "tank");
    EXPECT_EQ(datas.GetRoleIcon(CharacterRole::MagicalSupport), nullptr);

    // Vector equality includes the order, so the options must come out alphabetically as well as
    // complete.
    const std::vector<std::string> heroes = {"archer",     "barbarian", "crossbowman", "cultist",
                                             "iron_heart", "meat_head", "sleeper",     "swordmaster"};
    EXPECT_EQ(Quellor::Game::CharacterIds::CharacterIdOptions(), heroes);
}

// One small definition; each case breaks one thing and names the field the refusal must name.
TEST(CharacterDataTests, BrokenDefinitionsAreRefusedWithTheirField) {
    // The scale factor is left out here, which lets the first block check its default of 1.1.
    const char* valid = R"({"id": "archer", "name": "Archer", "characterRole": 2, "rarity": 1, "gold": 3,
        "statsPerLevel": [{"stats": [{"Id": "max_health", "InitialValue": 420}]}]})";
    auto parse = [](const std::string& text) { return *Engine::ParseJson(text); };
    {
        Engine::Json json = parse(valid);
        CharacterData data;
        Engine::AssetReader reader(json, "characters/archer.json");
        CharacterData::Load(reader, data);
        reader.Finish();
        EXPECT_EQ(data.statsPerLevel.size(), 1u);
        EXPECT_FLOAT_EQ(data.statScalePerLevel, 1.1f);
    }
    const struct {
        const char* change; // JSON-patch-like: a member to set
        const char* value;
        const char* field;
    } cases[] = {
        {"statsPerLevel", "[]", "statsPerLevel: must not be empty"},
        {"statsPerLevel", "[{\"stats\": []}]", "statsPerLevel[0].stats: must not be empty"},
        {"statsPerLevel", "[{\"stats\": [{\"Id\": \"mana\", \"InitialValue\": 1}]}]", "statsPerLevel[0].stats[0].Id"},
        {"statsPerLevel",
         "[{\"stats\": [{\"Id\": \"armor\", \"InitialValue\": 1}, {\"Id\": \"armor\", \"InitialValue\": 2}]}]",
         "statsPerLevel[0].stats[1]: stat id 'armor' is listed twice"},
        {"characterRole", "6", "characterRole"},
        {"gold", "\"three\"", "gold: expected an integer"},
        {"statScalePerLevel", "0", "statScalePerLevel"},
        {"colour", "\"red\"", "colour: is not a known field"},
    };
    for (const auto& c : cases) {
        Engine::Json json = parse(valid);
        // Replaces the member if the valid text has it and adds it otherwise, which is how
        // "colour" becomes an unknown field and the scale factor gets its 0.
        json[c.change] = parse(c.value);
        CharacterData data;
        try {
            Engine::AssetReader reader(json, "characters/archer.json");
            CharacterData::Load(reader, data);
            // Load and Finish share the try block, so a refusal from either one counts. Getting
            // past both means the broken definition was accepted.
            reader.Finish();
            ADD_FAILURE() << "accepted a broken " << c.change;
        } catch (const Engine::AssetError& e) {
            // The field must follow the file name directly, so its path is checked from the root.
            // Cases that give just a field name leave the rest of the wording open.
            EXPECT_NE(std::string(e.what()).find(std::string("characters/archer.json: ") + c.field), std::string::npos)
                << e.what();
        }
    }
}

} // namespace
