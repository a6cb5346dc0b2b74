#include <limits>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Preferences.h"
#include "tests/engine/platform/LogCapture.h"
#include "tests/engine/platform/TempDir.h"

using Engine::Files;
using Engine::LogLevel;
using Engine::PreferenceStore;
using Engine::Preferences;

namespace {

class PreferenceStoreTests : public ::testing::Test {
protected:
    TempDir dir;
    std::string path = dir.Join("prefs.json");

    void WriteFile(const std::string& text) { ASSERT_TRUE(Files::WriteAllBytesAtomic(path, text)); }
};

} // namespace

TEST_F(PreferenceStoreTests, ValuesSurviveSaveAndFreshLoad) {
    const std::string withZeroByte("a\0b", 3);
    {
        PreferenceStore store(path);
        store.SetInt("int.max", std::numeric_limits<int>::max());
        store.SetInt("int.min", std::numeric_limits<int>::min());
        store.SetFloat("volume", 0.1f);
        store.SetFloat("whole", 2.0f);
        store.SetString("name", "Ärger \xE2\x9C\x93");
        store.SetString("zero", withZeroByte);
        store.SetString("empty", "");
        ASSERT_TRUE(store.Save());
    }
    PreferenceStore reloaded(path);
    EXPECT_EQ(reloaded.GetInt("int.max"), std::numeric_limits<int>::max());
    EXPECT_EQ(reloaded.GetInt("int.min"), std::numeric_limits<int>::min());
    EXPECT_EQ(reloaded.GetFloat("volume"), 0.1f) << "floats come back bit-exact";
    EXPECT_EQ(reloaded.GetFloat("whole", -1.0f), 2.0f) << "a whole float must stay a float";
    EXPECT_EQ(reloaded.GetString("name"), "Ärger \xE2\x9C\x93");
    EXPECT_EQ(reloaded.GetString("zero"), withZeroByte);
    EXPECT_TRUE(reloaded.HasKey("empty"));
    EXPECT_EQ(reloaded.GetString("empty", "default"), "");
}

TEST_F(PreferenceStoreTests, TypeMismatchReturnsDefault) {
    PreferenceStore store(path);
    store.SetInt("i", 7);
    store.SetFloat("f", 2.0f);
    store.SetString("s", "12");
    ASSERT_TRUE(store.Save());

    // Checked before and after a reload: the file must keep each value's type, not just its text.
    PreferenceStore reloaded(path);
    for (PreferenceStore* current : {&store, &reloaded}) {
        EXPECT_EQ(current->GetFloat("i", -1.0f), -1.0f);
        EXPECT_EQ(current->GetString("i", "d"), "d");
        EXPECT_EQ(current->GetInt("f", -1), -1);
        EXPECT_EQ(current->GetString("f", "d"), "d");
        EXPECT_EQ(current->GetInt("s", -1), -1);
        EXPECT_EQ(current->GetFloat("s", -1.0f), -1.0f);
        EXPECT_EQ(current->GetInt("missing", 5), 5);
    }
}

TEST_F(PreferenceStoreTests, SettingAnotherTypeReplacesTheValue) {
    PreferenceStore store(path);
    store.SetInt("k", 3);
    store.SetString("k", "three");
    EXPECT_EQ(store.GetInt("k", -1), -1);
    EXPECT_EQ(store.GetString("k"), "three");
}

TEST_F(PreferenceStoreTests, DeletionsArePersisted) {
    {
        PreferenceStore store(path);
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        ASSERT_TRUE(store.Save());
        store.DeleteKey("a");
        EXPECT_FALSE(store.HasKey("a"));
        ASSERT_TRUE(store.Save());
    }
    {
        PreferenceStore store(path);
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_EQ(store.GetInt("b"), 2);
        store.DeleteAll();
        ASSERT_TRUE(store.Save());
    }
    EXPECT_FALSE(PreferenceStore(path).HasKey("b"));
}

TEST_F(PreferenceStoreTests, UnsavedChangesAreNotWritten) {
    {
        PreferenceStore store(path);
        store.SetInt("a", 1);
    }
    EXPECT_FALSE(Files::Exists(path));
    EXPECT_FALSE(PreferenceStore(path).HasKey("a"));
}

TEST_F(PreferenceStoreTests, SaveWritesOnlyWhenSomethingChanged) {
    const std::string handWritten = R"({"volume":0.5,"level":3})";
    WriteFile(handWritten);
    PreferenceStore store(path);
    EXPECT_EQ(store.GetInt("level"), 3);
    store.SetInt("level", 3);
    store.DeleteKey("missing");
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(Files::ReadAllBytes(path).data, handWritten) << "reading must not rewrite the file";

    store.SetInt("level", 4);
    ASSERT_TRUE(store.Save());
    ASSERT_TRUE(Files::Delete(path));
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(Files::Exists(path)) << "a second save with nothing new writes nothing";
}

TEST_F(PreferenceStoreTests, FileIsReadOnlyOnFirstUse) {
    PreferenceStore store(path);
    WriteFile(R"({"late": 4})");
    EXPECT_EQ(store.GetInt("late"), 4);
}

TEST_F(PreferenceStoreTests, UnparsableFileIsSetAsideAndStoreStartsEmpty) {
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"truncated", R"({"volume": 0.5, )"},
        {"not an object", "[1, 2, 3]"},
        {"empty file", ""},
        {"binary junk", std::string("\xff\xfe\0\x01", 4)},
    };
    for (const auto& [name, content] : cases) {
        SCOPED_TRACE(name);
        Files::Delete(path + ".corrupt");
        WriteFile(content);
        LogCapture log;

        PreferenceStore store(path);
        EXPECT_FALSE(store.HasKey("volume"));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "prefs.json.corrupt"));
        EXPECT_FALSE(Files::Exists(path));
        EXPECT_EQ(Files::ReadAllBytes(path + ".corrupt").data, content) << "kept byte for byte";

        store.SetFloat("volume", 0.25f);
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(PreferenceStore(path).GetFloat("volume"), 0.25f);
    }
}

TEST_F(PreferenceStoreTests, UnsupportedEntriesAreDroppedOthersKept) {
    WriteFile(R"({"ok": 1, "flag": true, "list": [1], "nothing": null, "huge": 5000000000,
                 "tiny": -5000000000, "far": 1e300, "name": "x", "ratio": 0.5})");
    LogCapture log;
    PreferenceStore store(path);

    EXPECT_EQ(store.GetInt("ok"), 1);
    EXPECT_EQ(store.GetString("name"), "x");
    EXPECT_EQ(store.GetFloat("ratio"), 0.5f);
    for (const char* dropped : {"flag", "list", "nothing", "huge", "tiny", "far"}) {
        EXPECT_FALSE(store.HasKey(dropped)) << dropped;
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), 6u);
    EXPECT_TRUE(Files::Exists(path)) << "a readable file is not set aside";
}

TEST_F(PreferenceStoreTests, InvalidUtf8StringDoesNotBlockSaving) {
    PreferenceStore store(path);
    store.SetString("bad", "a\xff" "b");
    store.SetInt("good", 9);
    ASSERT_TRUE(store.Save());

    PreferenceStore reloaded(path);
    EXPECT_EQ(reloaded.GetInt("good"), 9);
    EXPECT_EQ(reloaded.GetString("bad"), "a\xEF\xBF\xBD" "b");
}

TEST_F(PreferenceStoreTests, NonFiniteFloatIsRefused) {
    PreferenceStore store(path);
    store.SetFloat("f", 1.5f);
    store.SetFloat("f", std::numeric_limits<float>::infinity());
    store.SetFloat("g", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(store.GetFloat("f"), 1.5f);
    EXPECT_FALSE(store.HasKey("g"));
}

TEST_F(PreferenceStoreTests, FailedSaveKeepsValuesForRetry) {
    ASSERT_TRUE(Files::CreateDirectories(path)); // a folder where the file should go
    PreferenceStore store(path);
    store.SetInt("a", 1);
    LogCapture log;

    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Cannot save preferences"));
    EXPECT_EQ(store.GetInt("a"), 1);

    std::filesystem::remove(path);
    EXPECT_TRUE(store.Save()) << "still has unsaved changes";
    EXPECT_EQ(PreferenceStore(path).GetInt("a"), 1);
}

TEST_F(PreferenceStoreTests, SaveCreatesMissingFolder) {
    const std::string nested = dir.Join("a/b/prefs.json");
    PreferenceStore store(nested);
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(nested).GetInt("a"), 1);
}

TEST_F(PreferenceStoreTests, SavedFileIsPlainJsonObject) {
    PreferenceStore store(path);
    store.SetInt("count", 3);
    store.SetString("name", "q");
    ASSERT_TRUE(store.Save());

    std::optional<Engine::Json> document = Engine::ParseJson(Files::ReadAllBytes(path).data);
    ASSERT_TRUE(document.has_value());
    EXPECT_EQ(*document, *Engine::ParseJson(R"({"count": 3, "name": "q"})"));
}

namespace {

// The facade's store is the application's, opened in the data folder on first use: point the
// folder at a fresh one.
class PreferencesFacadeTests : public ::testing::Test {
protected:
    Engine::Application app;
    TempDir dir;

    void SetUp() override { Engine::Paths::SetPersistentDataPath(dir.Path()); }
    void TearDown() override { Engine::Paths::SetPersistentDataPath(""); }
};

} // namespace

TEST_F(PreferencesFacadeTests, RoundTripsAcrossReload) {
    Preferences::SetInt("level", 12);
    Preferences::SetFloat("music", 0.75f);
    Preferences::SetString("team", "north");
    ASSERT_TRUE(Preferences::Save());
    EXPECT_EQ(Preferences::FilePath(), dir.Join("prefs.json"));
    EXPECT_TRUE(Files::Exists(dir.Join("prefs.json")));

    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("level"), 12);
    EXPECT_EQ(Preferences::GetFloat("music"), 0.75f);
    EXPECT_EQ(Preferences::GetString("team"), "north");
}

TEST_F(PreferencesFacadeTests, ReloadDropsUnsavedAndFollowsDataFolder) {
    Preferences::SetInt("saved", 1);
    ASSERT_TRUE(Preferences::Save());
    Preferences::SetInt("unsaved", 2);
    Preferences::Reload();
    EXPECT_TRUE(Preferences::HasKey("saved"));
    EXPECT_FALSE(Preferences::HasKey("unsaved"));

    TempDir other;
    Engine::Paths::SetPersistentDataPath(other.Path());
    Preferences::Reload();
    EXPECT_FALSE(Preferences::HasKey("saved"));
    EXPECT_EQ(Preferences::FilePath(), other.Join("prefs.json"));
}
