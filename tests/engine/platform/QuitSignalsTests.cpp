#include <csignal>

#include <gtest/gtest.h>

#include "engine/platform/QuitSignals.h"

namespace {

TEST(QuitSignalsTests, ATerminationSignalIsRecordedInsteadOfEndingTheProcess) {
    Engine::QuitSignals::Install();
    EXPECT_EQ(Engine::QuitSignals::Received(), 0);
    std::raise(SIGTERM);
    EXPECT_EQ(Engine::QuitSignals::Received(), SIGTERM);
    // A second one would end this test program: put the defaults back.
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
}

} // namespace
