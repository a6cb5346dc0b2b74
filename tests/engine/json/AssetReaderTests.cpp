#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "engine/json/AssetReader.h"
#include "engine/json/Json.h"
#include "engine/platform/AssetFiles.h"

namespace {

using Engine::AssetError;
using Engine::AssetReader;
using Engine::ListRule;

enum class Role { A, B, C, D, E, F, Count };

struct Record {
    int count = 7;
    float scale = 1.0f;
    bool flag = false;
    std::string text = "default";
    Role role = Role::A;
    std::vector<int> rounds = {1, 2};
    std::vector<std::string> ids;
    Engine::Vector2 anchor{5, 6};
    Engine::Vector3 offset{1, 2, 3};
    bool hadTuning = false;
};

// Reads a record with one required member ("count") and the rest optional;
// "ids" must not be empty when present, and nested objects are read strictly
// too.
std::string ReadError(const std::string& text, Record* out = nullptr) {
    Record record;
    try {
        const Engine::Json json = AssetReader::Parse(text, "test.json");
        AssetReader reader(json, "test.json");
        reader.Required("count", record.count);
        reader.Optional("scale", record.scale);
        reader.Optional("flag", record.flag);
        reader.Optional("text", record.text);
        reader.Optional("role", record.role);
        reader.Optional("rounds", record.rounds);
        reader.Optional("ids", record.ids, ListRule::NonEmpty);
        reader.Optional("anchor", record.anchor);
        reader.Optional("offset", record.offset);
        if (reader.Has("inner")) reader.Object("inner", [&](AssetReader& inner) { inner.Required("count", record.count); });
        record.hadTuning = reader.OptionalObject("tuning", [&](AssetReader& t) { t.Optional("scale", record.scale); });
        reader.Finish();
    } catch (const AssetError& e) {
        return e.what();
    }
    if (out != nullptr) *out = record;
    return {};
}

TEST(AssetReaderTests, AbsentOptionalMembersKeepTheirDefaultsAndNullEmptiesAList) {
    Record record;
    EXPECT_EQ(ReadError(R"({"count": 3, "rounds": null, "anchor": null, "tuning": null})", &record), "");
    EXPECT_EQ(record.count, 3);
    EXPECT_EQ(record.text, "default");
    EXPECT_TRUE(record.rounds.empty());
    EXPECT_FLOAT_EQ(record.anchor.x, 5.0f);
    EXPECT_FALSE(record.hadTuning);
    EXPECT_EQ(ReadError(R"({"count": 4.0, "role": 5, "scale": 2, "anchor": {"y": 1}, "offset": {"z": 9}})", &record), "");
    EXPECT_EQ(record.count, 4);
    EXPECT_EQ(record.role, Role::F);
    EXPECT_FLOAT_EQ(record.scale, 2.0f);
    EXPECT_FLOAT_EQ(record.anchor.x,
                    0.0f); // a given vector's missing coordinates are 0
    EXPECT_FLOAT_EQ(record.anchor.y, 1.0f);
    EXPECT_FLOAT_EQ(record.offset.x, 0.0f);
    EXPECT_FLOAT_EQ(record.offset.z, 9.0f);
    EXPECT_EQ(ReadError(R"({"count": 1, "tuning": {"scale": 4}})", &record), "");
    EXPECT_TRUE(record.hadTuning);
    EXPECT_FLOAT_EQ(record.scale, 4.0f);
}

TEST(AssetReaderTests, RefusalsNameTheFileAndThePath) {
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
        {R"({"count": 1, "anchor": {"x": 1, "z": 2}})", "test.json: anchor.z: is not a known field"},
        {R"({"count": 1, "offset": [1, 2, 3]})", "test.json: offset: expected an object, found [1,2,3]"},
        {R"({"count": 1, "tuning": {"speed": 1}})", "test.json: tuning.speed: is not a known field"},
        {R"({"count": )", nullptr}, // not JSON: the parser's own message follows the file name
    };
    for (const auto& c : cases) {
        const std::string error = ReadError(c.json);
        if (c.error != nullptr)
            EXPECT_EQ(error, c.error) << c.json;
        else
            EXPECT_EQ(error.rfind("test.json: is not valid JSON: ", 0), 0u) << error;
    }
    // A big found value is cut short in the message.
    const std::string nested = R"({"count": )" + std::string(24, '[') + "1" + std::string(24, ']') + "}";
    EXPECT_EQ(ReadError(nested),
              "test.json: count: expected an integer, found " + std::string(24, '[') + "1" + std::string(12, ']') + "...");
}

TEST(AssetReaderTests, DeepNestingIsRefusedBeforeAnythingWalksIt) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_EQ(ReadError(deep), "test.json: nests deeper than 128 levels");
    // Brackets inside strings do not count, and the bound itself is allowed.
    const std::string quoted = R"({"count": 1, "text": ")" + std::string(500, '[') + "\"}";
    EXPECT_EQ(ReadError(quoted), "");
    const std::string atBound = R"({"count": 1, "rounds": )" + std::string(126, '[') + std::string(126, ']') + "}";
    EXPECT_NE(ReadError(atBound).find("rounds[0]: expected an integer"), std::string::npos);
}

TEST(AssetReaderTests, AssetFilesThatAreMissingAreRefused) {
    try {
        static_cast<void>(Engine::AssetFiles::ReadJson("no/such/file.json"));
        ADD_FAILURE() << "a missing file was read";
    } catch (const AssetError& e) {
        EXPECT_EQ(std::string(e.what()), "no/such/file.json: file not found");
        EXPECT_EQ(e.File(), "no/such/file.json");
    }
}

} // namespace
