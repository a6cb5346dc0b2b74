/*
 * Checks that analytics events and publisher calls end up on disk as one JSON object per line, by
 * writing through the loggers and reading their files back. ReadLines parses a file into values,
 * so the tests compare content and types, not spacing. The fixture supplies the data folder, a
 * virtual clock and the captured log. The last test drives JsonLinesFile directly, to check its
 * size cap and the single older file it keeps.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/cloud/Analytics.h"
#include "engine/cloud/JsonLinesFile.h"
#include "engine/cloud/LocalAnalyticsLogger.h"
#include "engine/cloud/LocalPublisherAnalytics.h"
#include "engine/json/Json.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::AnalyticsParameter;
using Engine::Json;

// A line that does not parse fails the test and is also left out of the result. A path that cannot
// be opened gives an empty list, so callers check the size before they index.
std::vector<Json> ReadLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<Json> lines;
    std::string line;
    while (std::getline(in, line)) {
        auto json = Engine::ParseJson(line);
        EXPECT_TRUE(json.has_value()) << line;
        if (json) lines.push_back(*json);
    }
    return lines;
}

class LocalAnalyticsTests : public TestSupport::EngineFixture {};

TEST_F(LocalAnalyticsTests, EventsBecomeOneJsonLineEachWithTypedParametersInOrder) {
    Engine::LocalAnalyticsLogger logger;
    logger.LogEvent("ad_impression",
                    {AnalyticsParameter::Text("ad_platform", "local"), AnalyticsParameter::Double("value", 4.0),
                     AnalyticsParameter::Integer("round", 3)});
    logger.LogEvent("chest_open", {});

    EXPECT_EQ(logger.FilePath(), (DataDir() / "analytics_events.jsonl").string());
    const auto lines = ReadLines(logger.FilePath());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "ad_impression");
    // The exact time can be compared because the clock is virtual and no frame has been stepped
    // yet.
    EXPECT_EQ(lines[0]["time"], "2026-01-15T12:00:00.0000000Z");
    const Json& parameters = lines[0]["parameters"];
    ASSERT_EQ(parameters.size(), 3u);
    EXPECT_EQ(parameters[0], Json::parse(R"({"name":"ad_platform","type":"text","value":"local"})"));
    // A double stays a double even when its value is whole.
    EXPECT_EQ(parameters[1]["type"], "double");
    // The parser takes 4 for an integer and 4.0 for a float, so this holds only if the file spells
    // out the fraction.
    EXPECT_TRUE(parameters[1]["value"].is_number_float());
    EXPECT_EQ(parameters[2], Json::parse(R"({"name":"round","type":"integer","value":3})"));
    EXPECT_EQ(lines[1]["event"], "chest_open");
    EXPECT_TRUE(lines[1]["parameters"].empty());
}

TEST_F(LocalAnalyticsTests, PublisherCallsAreRecordedWithTheirArguments) {
    Engine::LocalPublisherAnalytics kit;
    kit.GameStarted("12");
    kit.GameFinished(false, 4.0, "12");

    const auto lines = ReadLines(kit.FilePath());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["call"], "GameStarted");
    EXPECT_EQ(lines[0]["levelName"], "12");
    EXPECT_EQ(lines[1]["call"], "GameFinished");
    EXPECT_EQ(lines[1]["levelComplete"], false);
    EXPECT_EQ(lines[1]["score"], 4.0);
    EXPECT_EQ(lines[1]["levelName"], "12");
}

TEST_F(LocalAnalyticsTests, AFileThatCannotBeWrittenIsLoggedOnceAndNothingThrows) {
    // A folder that already has the file's name makes opening it for append fail, whatever rights
    // the user has.
    std::filesystem::create_directories(DataDir() / "analytics_events.jsonl");
    Engine::LocalAnalyticsLogger logger;
    logger.LogEvent("chest_open", {});
    logger.LogEvent("chest_open", {});
    EXPECT_EQ(logs->Count("Cannot append to"), 1);
}

} // namespace

namespace {

TEST_F(LocalAnalyticsTests, AJsonLinesFileIsCappedAndKeepsOneEarlierGeneration) {
    Engine::JsonLinesFile file("capped.jsonl", 200);
    // A line takes some 30 bytes or more, so 50 lines come to at least about 1500 against a cap of
    // 200. The file rolls over several times, and the earliest lines are dropped for good.
    for (int i = 0; i < 50; ++i) ASSERT_TRUE(file.Append(Json{{"event", "fight_end"}, {"index", i}}));
    const auto current = ReadLines(file.FullPath());
    const auto earlier = ReadLines(file.FullPath() + ".1");
    ASSERT_FALSE(current.empty());
    ASSERT_FALSE(earlier.empty());
    EXPECT_LE(std::filesystem::file_size(file.FullPath()), 200u);
    EXPECT_EQ(current.back()["index"], 49) << "the newest line is always in the current file";
    EXPECT_EQ(earlier.back()["index"].get<int>() + 1, current.front()["index"].get<int>()) << "no line lost between the two";
    EXPECT_FALSE(std::filesystem::exists(file.FullPath() + ".2"));
}

} // namespace
