#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/CommandLine.h"
#include "engine/platform/Files.h"
#include "tests/engine/platform/TempDir.h"

using Engine::CommandLine;

namespace {

TEST(CommandLineTests, GoodOptionsAreRead) {
    std::string error;
    const auto o = CommandLine::Parse({"--headless", "--scene", "fight", "--seed", "18446744073709551615", "--data-dir", "d",
                                       "--quit-after", "2.5", "--screenshot", "shot.PNG", "--log-file", "run.log"},
                                      error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->scene, "fight");
    EXPECT_EQ(o->seed, 18446744073709551615ull);
    EXPECT_EQ(o->dataDir, "d");
    EXPECT_DOUBLE_EQ(o->quitAfter, 2.5);
    EXPECT_EQ(o->screenshot, "shot.PNG");
    EXPECT_EQ(o->logFile, "run.log");
    const auto defaults = CommandLine::Parse({}, error);
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->seed, CommandLine::DefaultSeed);
    EXPECT_LT(defaults->quitAfter, 0.0);
}

TEST(CommandLineTests, ValuesThatCannotBeMeantAreRefused) {
    const std::vector<std::vector<std::string>> cases = {
        {"--seed", "99999999999999999999999"}, // past 64 bits
        {"--seed", "-1"},
        {"--seed", "+5"},
        {"--seed", "12x"},
        {"--seed", ""},
        {"--quit-after", "inf"},
        {"--quit-after", "nan"},
        {"--quit-after", "-1"},
        {"--quit-after", "1e999"},
        {"--quit-after", "ten"},
        {"--screenshot", "shot.jpg"},
        {"--screenshot", "shot"},
        {"--data-dir", ""},
        {"--log-file", ""},
        {"--scene"}, // no value
        {"--fullscreen"},
    };
    for (const auto& args : cases) {
        std::string error;
        EXPECT_FALSE(CommandLine::Parse(args, error)) << args[0] << " " << (args.size() > 1 ? args[1] : "");
        EXPECT_FALSE(error.empty());
    }
}

TEST(CommandLineTests, ScenesMatchWithoutRegardToCaseAndHelpNamesThemAndTheDefaults) {
    const std::vector<std::string> scenes = {"Base", "test", "fight"};
    EXPECT_EQ(CommandLine::MatchScene("FIGHT", scenes), "fight");
    EXPECT_EQ(CommandLine::MatchScene("base", scenes), "Base");
    EXPECT_EQ(CommandLine::MatchScene("figh", scenes), "");
    const std::string help = CommandLine::Help(scenes, "/data/here");
    for (const char* wanted : {"--headless", "--scene", "--seed", "--data-dir", "--quit-after", "--screenshot", "--log-file",
                               "Base, test, fight", "/data/here", "10 seconds", "12345"})
        EXPECT_NE(help.find(wanted), std::string::npos) << wanted;
}

TEST(CommandLineTests, RelativePathsAreTakenFromTheCallersFolder) {
    EXPECT_EQ(CommandLine::ResolvePath("shot.png", "/home/me"), "/home/me/shot.png");
    EXPECT_EQ(CommandLine::ResolvePath("../saves/x", "/home/me/play"), "/home/me/saves/x");
    EXPECT_EQ(CommandLine::ResolvePath("/abs/path.log", "/home/me"), "/abs/path.log");
    EXPECT_EQ(CommandLine::ResolvePath("", "/home/me"), "");
}

TEST(CommandLineTests, AnUnusableDataFolderIsNamedWithTheReason) {
    TempDir dir;
    std::string error;
    EXPECT_TRUE(Engine::Files::CheckWritableFolder(dir.Join("new/nested"), &error)) << error;
    ASSERT_TRUE(Engine::Files::WriteAllBytesAtomic(dir.Join("plain"), "x"));
    EXPECT_FALSE(Engine::Files::CheckWritableFolder(dir.Join("plain"), &error));
    EXPECT_NE(error.find("plain is a file, not a folder"), std::string::npos) << error;
    EXPECT_FALSE(Engine::Files::CheckWritableFolder(dir.Join("plain/below"), &error));
    EXPECT_EQ(Engine::Files::ListFiles(dir.Join("new/nested")).size(), 0u) << "the write check leaves nothing behind";
}

} // namespace
