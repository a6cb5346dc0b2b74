/*
 * Loads support abilities from their shipped JSON assets, sometimes after damaging one field, and
 * checks the refusal text or the description that results. Load is the shared path: it reads the
 * file, applies the edit, picks the class by the asset's type, lets the ability read its fields
 * and then closes the reader. One test expects that path to throw with a message naming the field.
 * The other expects it to succeed and looks at the text shown to the player.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/Json.h"
#include "engine/platform/AssetFiles.h"
#include "engine/platform/Paths.h"
#include "game/battle/abilities/AbilityFactory.h"
#include "game/content/ConfigDatabase.h"
#include "engine/json/AssetReader.h"
#include "tests/support/EngineFixture.h"

namespace {

using Quellor::Game::AbilityFactory;
using Quellor::Game::BaseAbility;
using Quellor::Game::ConfigDatabase;
using Engine::AssetError;
using Engine::AssetReader;

class SupportAbilityAssetTests : public ::testing::Test {
protected:
    void SetUp() override { Engine::Paths::SetAssetsPath((TestSupport::SourceDir() / "assets").string()); }

    // The shipped asset `id`, changed by `edit`, read the way the config database reads it.
    std::unique_ptr<BaseAbility> Load(const std::string& id, const std::function<void(Engine::Json&)>& edit = {}) {
        const std::string file = "abilities/" + id + ".json";
        Engine::Json json = Engine::AssetFiles::ReadJson(file);
        // The edit works on the parsed JSON before a reader exists, so the ability sees the
        // damaged value as if the file held it. The default, an empty function, leaves the asset
        // as shipped.
        if (edit) edit(json);
        Engine::AssetReader reader(json, file);
        std::string type;
        // The type is taken through the same reader that Finish closes later, so the reader knows
        // this member was asked for.
        reader.Required("type", type);
        std::unique_ptr<BaseAbility> ability = AbilityFactory::Create(type);
        // This is a plain runtime_error, not an AssetError, so the table test below does not catch
        // it and cannot mistake an unknown type for the expected refusal.
        if (!ability) throw std::runtime_error("no kind " + type);
        ability->Load(reader, database);
        reader.Finish();
        return ability;
    }

    // Handed to Load without being filled first: the fixture never calls its Load, so these
    // abilities must read their fields without the database's content.
    ConfigDatabase database;
};

TEST_F(SupportAbilityAssetTests, BrokenFieldsAreRefusedAtLoad) {
    struct Row {
        const char* id;
        std::function<void(Engine::Json&)> edit;
        const char* error;
    };
    // Each row damages one field of an otherwise shipped asset, so a refusal can only come from
    // that field. Star tables need four entries, one per star level, and indices count from 0:
    // shieldMaxHealthPercentage[2] is the value for three stars.
    const std::vector<Row> rows = {
        {"archer_big_arrow", [](Engine::Json& j) { j["arrowSpeed"] = 0; }, "arrowSpeed: must be above 0"},
        {"dark_shaman_hex_bolt", [](Engine::Json& j) { j["arrowSpeed"] = -4; }, "arrowSpeed: must be above 0"},
        {"archer_big_arrow", [](Engine::Json& j) { j.erase("arrowPrefab"); }, "arrowPrefab: must name a template"},
        {"crossbowman_stunning_bolt", [](Engine::Json& j) { j["stunDuration"] = {1, 2, 3}; },
         "stunDuration: must hold 4 entries"},
        {"sleeper_dream_bolt", [](Engine::Json& j) { j["projectilePrefab"] = "no_such_bolt"; },
         "projectilePrefab: names no known template 'no_such_bolt'"},
        {"forest_druid_healing_seed", [](Engine::Json& j) { j["healPercents"] = Engine::Json::array(); },
         "healPercents: must hold 4 entries"},
        {"iron_heart_shield_wall", [](Engine::Json& j) { j["radius"] = 0; }, "radius: must be above 0 cells"},
        {"iron_heart_shield_wall", [](Engine::Json& j) { j["shieldMaxHealthPercentage"][2] = -0.5; },
         "shieldMaxHealthPercentage[2]: must lie between"},
        {"thunder_monk_thunder_clap", [](Engine::Json& j) { j["stunRadius"][0] = -1; }, "stunRadius[0]: must lie between"},
        {"thunder_monk_thunder_clap", [](Engine::Json& j) { j.erase("stunDuration"); }, "stunDuration: is missing"},
    };
    for (const Row& row : rows) {
        try {
            Load(row.id, row.edit);
            // Reached only when Load did not throw. ADD_FAILURE records the miss and lets the loop
            // go on, so one run reports all broken rows.
            ADD_FAILURE() << row.id << " loaded, expected: " << row.error;
        } catch (const Engine::AssetError& error) {
            // Looks for a part of the message, since the full text may say more than the row
            // quotes; "must lie between", for one, stops short of the limits.
            EXPECT_NE(std::string(error.what()).find(row.error), std::string::npos)
                << row.id << ": " << error.what();
        }
    }
}

TEST_F(SupportAbilityAssetTests, DescriptionsShowTheFirstStarValueInTheirWrapperWithoutAnOwner) {
    struct Row {
        const char* id;
        const char* shown;
    };
    // No character owns these abilities, so there is no star count to go by and the first entry of
    // the star table is shown. The colour tags are part of the expected text.
    const std::vector<Row> rows = {
        {"iron_heart_shield_wall", "<b><color=yellow>10</color></b>%"},
        {"forest_druid_healing_seed", "<b><color=green>20</color></b>%"},
        {"crossbowman_stunning_bolt", "<b><color=yellow>1.5</color></b> seconds"},
        {"sleeper_dream_bolt", "<b><color=yellow>2</color></b> seconds"},
        {"thunder_monk_thunder_clap", "<b><color=yellow>1</color></b> seconds"},
    };
    for (const Row& row : rows) {
        std::unique_ptr<BaseAbility> ability = Load(row.id);
        const std::string text = ability->GetDescription();
        EXPECT_NE(text.find(row.shown), std::string::npos) << row.id << ": " << text;
        EXPECT_EQ(text.find("{val}"), std::string::npos) << row.id;
        // An empty description must stay empty, not turn into a bare wrapped number.
        ability->Description.clear();
        EXPECT_EQ(ability->GetDescription(), "") << row.id;
    }
    // The big arrow keeps the plain description of an active ability.
    std::unique_ptr<BaseAbility> arrow = Load("archer_big_arrow");
    // The two strings are equal because nothing is substituted or wrapped for this ability.
    EXPECT_EQ(arrow->GetDescription(), arrow->Description);
}

} // namespace
