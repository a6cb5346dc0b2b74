#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/platform/ApplicationInfo.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "tests/engine/platform/ScopedEnv.h"
#include "tests/engine/platform/TempDir.h"

using Engine::Paths;

namespace {

// Leaves every path setting at its default before and after each test.
class PathsTests : public ::testing::Test {
protected:
    void SetUp() override { ResetSettings(); }
    void TearDown() override { ResetSettings(); }

    static void ResetSettings() {
        Paths::SetPersistentDataPath("");
        Paths::SetAssetsPath("");
        Paths::SetStreamingAssetsPath("");
    }
};

} // namespace

TEST_F(PathsTests, PersistentDataDefaultPrefersXdgDataHomeOverHome) {
    TempDir xdg;
    TempDir home;
    const std::string product = Engine::ApplicationInfo::ProductName();
    const std::string fromHome = home.Join(".local/share/" + product);
    struct Case {
        const char* name;
        std::optional<std::string> xdgValue;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"XDG_DATA_HOME set", xdg.Path(), xdg.Join(product)},
        {"XDG_DATA_HOME unset", std::nullopt, fromHome},
        {"XDG_DATA_HOME empty", std::string(), fromHome},
        {"XDG_DATA_HOME relative is ignored", std::string("relative/data"), fromHome},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedEnv homeEnv("HOME", home.Path());
        ScopedEnv xdgEnv("XDG_DATA_HOME", c.xdgValue);
        EXPECT_EQ(Paths::PersistentDataPath(), c.expected);
        EXPECT_TRUE(std::filesystem::is_directory(c.expected)) << "created on first use";
    }
    EXPECT_FALSE(std::filesystem::exists("relative/data"));
}

TEST_F(PathsTests, PersistentDataSettingWinsAndIsCreated) {
    TempDir dir;
    ScopedEnv xdgEnv("XDG_DATA_HOME", dir.Join("xdg"));
    const std::string custom = dir.Join("custom/nested");
    Paths::SetPersistentDataPath(custom);

    EXPECT_EQ(Paths::PersistentDataPath(), custom);
    EXPECT_TRUE(std::filesystem::is_directory(custom));

    Paths::SetPersistentDataPath("");
    EXPECT_EQ(Paths::PersistentDataPath(), dir.Join("xdg/" + Engine::ApplicationInfo::ProductName()));
}

TEST_F(PathsTests, PersistentDataFolderIsRecreatedAfterRemoval) {
    TempDir dir;
    const std::string data = dir.Join("data");
    Paths::SetPersistentDataPath(data);
    ASSERT_EQ(Paths::PersistentDataPath(), data);
    std::filesystem::remove_all(data);

    EXPECT_EQ(Paths::PersistentDataPath(), data);
    EXPECT_TRUE(std::filesystem::is_directory(data));
}

TEST_F(PathsTests, AssetsComeFromSettingThenSourceDirVariable) {
    TempDir dir;
    ScopedEnv source("QUELLOR_SOURCE_DIR", dir.Path());
    EXPECT_EQ(Paths::AssetsPath(), dir.Join("assets"));
    EXPECT_EQ(Paths::StreamingAssetsPath(), dir.Join("assets/streaming"));

    Paths::SetAssetsPath(dir.Join("other"));
    EXPECT_EQ(Paths::AssetsPath(), dir.Join("other"));
    EXPECT_EQ(Paths::StreamingAssetsPath(), dir.Join("other/streaming")) << "streaming follows the assets setting";

    Paths::SetStreamingAssetsPath(dir.Join("stream"));
    EXPECT_EQ(Paths::StreamingAssetsPath(), dir.Join("stream"));
}

TEST_F(PathsTests, AssetsWithoutVariableIsAnAbsolutePath) {
    ScopedEnv source("QUELLOR_SOURCE_DIR", std::nullopt);
    const std::string assets = Paths::AssetsPath();
    EXPECT_TRUE(std::filesystem::path(assets).is_absolute()) << assets;
    EXPECT_EQ(std::filesystem::path(assets).filename(), "assets");
}

TEST(PathsCombineTests, JoinsWithOneSeparator) {
    const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
        {"a", "b", "a/b"},
        {"a/", "b", "a/b"},
        {"/data/Quellor", "prefs.json", "/data/Quellor/prefs.json"},
        {"a", "b/c.txt", "a/b/c.txt"},
        {"", "b", "b"},
        {"a", "", "a"},
        {"a", "/abs", "/abs"},
    };
    for (const auto& [a, b, expected] : cases) {
        EXPECT_EQ(Paths::Combine(a, b), expected) << "Combine(\"" << a << "\", \"" << b << "\")";
    }
}

TEST(PathsFindFolderUpwardsTests, FindsNearestFolderOfThatName) {
    TempDir dir;
    ASSERT_TRUE(Engine::Files::CreateDirectories(dir.Join("top/assets")));
    ASSERT_TRUE(Engine::Files::CreateDirectories(dir.Join("top/mid/leaf")));
    ASSERT_TRUE(Engine::Files::CreateDirectories(dir.Join("top/near/assets")));
    ASSERT_TRUE(Engine::Files::CreateDirectories(dir.Join("top/near/leaf")));
    // A file of that name is not a match; the search must go on past it.
    ASSERT_TRUE(Engine::Files::WriteAllBytesAtomic(dir.Join("top/mid/assets"), "not a folder"));

    EXPECT_EQ(Paths::FindFolderUpwards(dir.Join("top/mid/leaf"), "assets"), dir.Join("top/assets"));
    EXPECT_EQ(Paths::FindFolderUpwards(dir.Join("top/mid/leaf/"), "assets"), dir.Join("top/assets"));
    EXPECT_EQ(Paths::FindFolderUpwards(dir.Join("top/near/leaf"), "assets"), dir.Join("top/near/assets"));
    EXPECT_EQ(Paths::FindFolderUpwards(dir.Join("top"), "assets"), dir.Join("top/assets"));
    EXPECT_EQ(Paths::FindFolderUpwards(dir.Join("top/mid/leaf"), "no-such-folder-anywhere-42"), std::nullopt);
}

TEST(ApplicationInfoTests, VersionIsASettingWithDefault) {
    Engine::Application app;
    EXPECT_EQ(Engine::ApplicationInfo::ProductName(), "Quellor");
    EXPECT_EQ(Engine::ApplicationInfo::Version(), "1.0.0");
    Engine::ApplicationInfo::SetVersion("2.3.4");
    EXPECT_EQ(Engine::ApplicationInfo::Version(), "2.3.4");
    Engine::ApplicationInfo::SetVersion("");
    EXPECT_EQ(Engine::ApplicationInfo::Version(), "1.0.0");
}
