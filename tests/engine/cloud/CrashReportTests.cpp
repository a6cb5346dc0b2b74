// Handled errors reach the crash-report file; other lines do not.
#include <fstream>

#include "engine/cloud/CrashReportLogSink.h"
#include "engine/cloud/LocalCrashReporter.h"
#include "tests/support/EngineFixture.h"

using namespace Engine;

namespace {

// EngineFixture supplies the running engine and its data folder; the tests need nothing beyond
// that.
class CrashReportTests : public TestSupport::EngineFixture {};

TEST_F(CrashReportTests, HandledErrorLinesBecomeJsonLinesInTheDataFolder) {
    auto reporter = std::make_shared<LocalCrashReporter>();
    auto sink = std::make_shared<CrashReportLogSink>(reporter);
    Log::AddSink(sink);
    Log::Error("HANDLED: Error BaseButton ShowTutorialHand: boom");
    Log::Error("an ordinary error");
    Log::Info("HANDLED: only errors are reports");
    // The sink comes off before the file is read, so nothing logged from here on can add a line.
    Log::RemoveSink(sink);

    std::ifstream in(reporter->FilePath());
    std::vector<Json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(*ParseJson(line));
    // One line of three counts: the second lacks the "HANDLED:" prefix, and the third has it but
    // was logged at Info level.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].at("message"), "HANDLED: Error BaseButton ShowTutorialHand: boom");
    EXPECT_TRUE(lines[0].at("time").get<std::string>().ends_with("Z"));
}

} // namespace
