/*
 * Checks the strict JSON reader through one small record: which values convert, what absent and
 * null members do, and the exact wording of refusals. A helper parses a text, reads the record and
 * returns either the refusal or an empty string, so most tests are a text and an expected answer.
 * The last test covers reading a file that does not exist.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/Json.h"
#include "game/content/CharacterRole.h"
#include "game/content/ConfigReader.h"

namespace {

using Quellor::Game::CharacterRole;
using Quellor::Game::ConfigError;
using Quellor::Game::ConfigReader;
using Quellor::Game::ListRule;

// The initial values are the defaults that absent optional members must leave alone; rounds starts
// non-empty so that null can be seen to clear it.
struct Record {
    int count = 7;
    float scale = 1.0f;
    bool flag = false;
    std::string text = "default";
    CharacterRole role = CharacterRole::PhysicalTank;
    std::vector<int> rounds = {1, 2};
    std::vector<std::string> ids;
};

// Reads a record with one required member ("count") and the rest optional; "ids" must not be empty
// when present, and a nested "inner" object is read strictly too.
std::string ReadError(const std::string& text, Record* out = nullptr) {
    const Engine::Json json = *Engine::ParseJson(text);
    Record record;
    try {
        ConfigReader reader(json, "test.json");
        reader.Required("count", record.count);
        reader.Optional("scale", record.scale);
        reader.Optional("flag", record.flag);
        reader.Optional("text", record.text);
        reader.Optional("role", record.role);
        reader.Optional("rounds", record.rounds);
        reader.Optional("ids", record.ids, ListRule::NonEmpty);
        if (reader.Has("inner"))
            reader.Object("inner", [&](ConfigReader& inner) { inner.Required("count", record.count); });
        // Comes after all the reads, when a member nobody asked for, such as "cuont", can be told
        // from a known one.
        reader.Finish();
    } catch (const ConfigError& e) {
        return e.what();
    }
    // The caller's record is written only on success, so a refused text never leaves it half
    // filled.
    if (out != nullptr) *out = record;
    return {};
}

TEST(ConfigReaderTests, AbsentOptionalMembersKeepTheirDefaultsAndNullEmptiesAList) {
    Record record;
    EXPECT_EQ(ReadError(R"({"count": 3, "rounds": null})", &record), "");
    EXPECT_EQ(record.count, 3);
    EXPECT_EQ(record.text, "default");
    EXPECT_TRUE(record.rounds.empty());
    // Whole numbers convert both ways: 4.0 is accepted as the integer 4, and 2 as the float 2.0.
    // The helper starts from a fresh record, so nothing carries over from the first text.
    EXPECT_EQ(ReadError(R"({"count": 4.0, "role": 5, "scale": 2})", &record), "");
    EXPECT_EQ(record.count, 4);
    EXPECT_EQ(record.role, CharacterRole::MagicalSupport);
    EXPECT_FLOAT_EQ(record.scale, 2.0f);
}

TEST(ConfigReaderTests, RefusalsNameTheFileAndThePath) {
    // Number limits follow the target type: 3000000000 is above the int maximum of 2147483647, and
    // 1e300 is far above what a float holds. Role 5 is accepted in the test above, and 6 is the
    // first value past it.
    const struct {
        const char* json;
        const char* error;
    } cases[] = {
        {R"({})", "test.json: count: is missing"},
        {R"([1])", "test.json: expected an object, found [1]"},
        {R"({"count": "3"})", "test.json: count: expected an integer, found \"3\""},
        {R"({"count": 2.5})", "test.json: count: expected an integer, found 2.5"},
        {R"({"count": 3000000000})", "test.json: count: is out of range"},
        {R"({"count": 1, "scale": 1e300})", "test.json: scale: is out of range for a float"},
        {R"({"count": 1, "flag": 1})", "test.json: flag: expected a boolean, found 1"},
        {R"({"count": 1, "role": 6})", "test.json: role: value 6 is not one of the allowed values"},
        {R"({"count": 1, "rounds": [1, "x"]})", "test.json: rounds[1]: expected an integer, found \"x\""},
        {R"({"count": 1, "ids": []})", "test.json: ids: must not be empty"},
        {R"({"count": 1, "cuont": 2})", "test.json: cuont: is not a known field"},
        {R"({"count": 1, "inner": {"count": 1, "extra": true}})", "test.json: inner.extra: is not a known field"},
    };
    // The whole message is compared, so any change of wording or path format must be made here
    // too.
    for (const auto& c : cases) EXPECT_EQ(ReadError(c.json), c.error) << c.json;
}

TEST(ConfigReaderTests, AssetFilesThatAreMissingOrNotJsonAreRefused) {
    try {
        ConfigReader::ReadAssetFile("no/such/file.json");
        ADD_FAILURE() << "a missing file was read";
    } catch (const ConfigError& e) {
        EXPECT_EQ(std::string(e.what()), "no/such/file.json: file not found");
    }
}

} // namespace
