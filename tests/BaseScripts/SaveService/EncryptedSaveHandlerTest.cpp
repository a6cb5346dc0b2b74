#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "BaseScripts/Runtime/SaveService/EncryptedSaveHandler.h"
#include "BaseScripts/Runtime/Utilities/FileUtilities.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/text/Utf.h"
#include "tests/BaseScripts/Support/BaseServicesFixture.h"

namespace {

using Tovane::BaseServices::SaveServices::EncryptedSaveHandler;
using Tovane::BaseServices::SaveServices::SaveReadStatus;

// Key units 0x61..0x70, so expected bytes can be worked out by hand.
constexpr const char* TestKey = "abcdefghijklmnop";

std::string Scrambled(const EncryptedSaveHandler& handler, const std::string& utf8) {
    return Engine::Utf16ToUtf8(handler.EncryptDecrypt(Engine::Utf8ToUtf16(utf8)));
}

TEST(EncryptedSaveHandlerTest, ScramblesUtf16UnitsWithTheKeyKnownAnswers) {
    const EncryptedSaveHandler handler(TestKey);
    struct Case {
        const char* what;
        std::string text;
        std::string stored; // UTF-8 bytes of the scrambled text
    } cases[] = {
        {"ASCII", "AB", "  "},                                    // 0x41^0x61, 0x42^0x62
        {"2-byte character", "\xC3\xA9", "\xC2\x88"},             // U+00E9 ^ 0x61 = U+0088
        {"3-byte character", "\xE2\x82\xAC", "\xE2\x83\x8D"},     // U+20AC ^ 0x61 = U+20CD
        {"4-byte character", "\xF0\x9F\x98\x80", "\xF0\xA7\x89\xA2"}, // D83D DE00 -> D85C DE62 = U+27262
        {"unit equal to its key unit", "a", std::string(1, '\0')},
        {"key wraps at the 17th unit", "abcdefghijklmnopa", std::string(17, '\0')},
        {"empty text", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Scrambled(handler, c.text), c.stored) << c.what;
        EXPECT_EQ(Scrambled(handler, c.stored), c.text) << c.what << " (inverse)";
    }
}

TEST(EncryptedSaveHandlerTest, FileNamesAreUrlSafeBase64WithoutPadding) {
    const EncryptedSaveHandler handler(TestKey);
    struct Case {
        std::string key;
        std::string name;
    } cases[] = {
        {"AB", "ICA"},      // bytes 20 20
        {"_]\\", "Pj8_"},   // bytes 3E 3F 3F: "/" becomes "_"
        {"ab]", "AAA-"},    // bytes 00 00 3E: "+" becomes "-"
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(handler.EncryptDecryptForFileName(c.key), c.name) << c.key;
    for (const char* key : {"levelServiceData", "playHistoryData", "currencies", "video_tutorial_completed"}) {
        const std::string name = handler.EncryptDecryptForFileName(key);
        EXPECT_EQ(name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
                  std::string::npos)
            << key << " -> " << name;
    }
}

TEST(EncryptedSaveHandlerTest, RefusesAKeyThatIsNotSixteenAsciiCharacters) {
    EXPECT_THROW(EncryptedSaveHandler("short"), std::invalid_argument);
    EXPECT_THROW(EncryptedSaveHandler("abcdefghijklmno\xC3"), std::invalid_argument);
}

class EncryptedSaveFileTest : public TestSupport::BaseServicesFixture {};

TEST_F(EncryptedSaveFileTest, WritesScrambledContentAndReadsItBackWithZeroBytesIntact) {
    EncryptedSaveHandler handler(TestKey);
    const std::string text = "a{\"x\":\"\xE2\x82\xAC\"}abcdefghijklmnop";
    handler.SaveData("k", text);
    handler.Flush();
    const auto file = Engine::Files::ReadAllBytes(handler.PathOf("k"));
    ASSERT_TRUE(file.Ok());
    EXPECT_EQ(file.data, Scrambled(handler, text));
    EXPECT_EQ(file.data[0], '\0');
    const auto read = handler.LoadData("k");
    EXPECT_EQ(read.status, SaveReadStatus::Ok);
    EXPECT_EQ(read.text, text);
    EXPECT_TRUE(handler.CheckKeyExist("k"));
    EXPECT_FALSE(handler.CheckKeyExist("other"));
    EXPECT_FALSE(handler.CheckKeyExist(""));
}

TEST_F(EncryptedSaveFileTest, TellsMissingFromCorruptFromUnreadable) {
    EncryptedSaveHandler handler(TestKey);
    EXPECT_EQ(handler.LoadData("missing").status, SaveReadStatus::NotFound);

    ASSERT_TRUE(Engine::Files::WriteAllBytesAtomic(handler.PathOf("bad"), "ok\xFF\xFE"));
    EXPECT_EQ(handler.LoadData("bad").status, SaveReadStatus::Corrupt);

    // A folder where the file should be cannot be read as one.
    ASSERT_TRUE(Engine::Files::CreateDirectories(handler.PathOf("folder")));
    EXPECT_EQ(handler.LoadData("folder").status, SaveReadStatus::Error);
}

TEST_F(EncryptedSaveFileTest, AByteOrderMarkIsDropped) {
    EncryptedSaveHandler handler(TestKey);
    ASSERT_TRUE(Engine::Files::WriteAllBytesAtomic(handler.PathOf("bom"), "\xEF\xBB\xBF" + Scrambled(handler, "{}")));
    EXPECT_EQ(handler.LoadData("bom").text, "{}");
}

TEST_F(EncryptedSaveFileTest, AsynchronousWritesOfOneKeyEndWithTheLatestText) {
    EncryptedSaveHandler handler(TestKey);
    for (int i = 0; i <= 50; ++i) handler.SaveDataAsync("order", std::string(1000 * (50 - i) + 1, 'x') + std::to_string(i)).Forget();
    ASSERT_TRUE(WaitFor([&] {
        const auto read = handler.LoadData("order");
        return read.status == SaveReadStatus::Ok && read.text == "x50";
    }));
    StepFrames(10);
    EXPECT_EQ(handler.LoadData("order").text, "x50");

    // A synchronous write after pending asynchronous ones is not undone by them.
    Engine::Task<void> pending;
    for (int i = 0; i < 5; ++i) pending = handler.SaveDataAsync("order", std::string(20000, 'y') + std::to_string(i));
    handler.SaveData("order", "sync");
    ASSERT_TRUE(WaitFor([&] { return pending.IsCompleted(); }));
    EXPECT_EQ(handler.LoadData("order").text, "sync");
}

TEST_F(EncryptedSaveFileTest, AFailedAsynchronousWriteIsLoggedAndFaultsItsTask) {
    // A regular file where the save folder should be makes every write fail.
    const std::string blocker = (DataDir() / "blocker").string();
    ASSERT_TRUE(Engine::Files::WriteAllBytesAtomic(blocker, "x"));
    Engine::Paths::SetPersistentDataPath(blocker);
    EncryptedSaveHandler handler(TestKey);
    auto task = handler.SaveDataAsync("k", "text");
    ASSERT_TRUE(WaitFor([&] { return task.IsCompleted(); }));
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_TRUE(logs->Contains(std::string(Tovane::BaseServices::Utilities::FileUtilities::ErrorMessage)));
    EXPECT_EQ(Engine::Files::ReadAllBytes(blocker).data, "x");
}

TEST_F(EncryptedSaveFileTest, ASynchronousSaveIsReadBackAtOnceAndLandsInOrder) {
    EncryptedSaveHandler handler(TestKey);
    // Long texts keep the writer busy, so most of these are read while still owed to the disk.
    for (int i = 0; i < 40; ++i) {
        const std::string text = std::string(20000, static_cast<char>('a' + i % 26)) + std::to_string(i);
        handler.SaveData("queued", text);
        ASSERT_EQ(handler.LoadData("queued").text, text) << i;
        ASSERT_TRUE(handler.CheckKeyExist("queued"));
    }
    handler.Flush();
    const auto file = Engine::Files::ReadAllBytes(handler.PathOf("queued"));
    EXPECT_EQ(file.data, Scrambled(handler, std::string(20000, 'a' + 39 % 26) + "39"));
    EXPECT_TRUE(Engine::Files::AbandonedTemporaries(DataDir().string(), true).empty());
}

TEST_F(EncryptedSaveFileTest, ASaveOfTheTextTheFileHoldsDoesNotRewriteIt) {
    EncryptedSaveHandler handler(TestKey);
    handler.SaveData("same", "{\"a\":1}");
    handler.Flush();
    struct stat before {};
    ASSERT_EQ(::stat(handler.PathOf("same").c_str(), &before), 0);
    handler.SaveData("same", "{\"a\":1}");
    handler.Flush();
    struct stat after {};
    ASSERT_EQ(::stat(handler.PathOf("same").c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "an atomic replace would have made a new file";
    handler.SaveData("same", "{\"a\":2}");
    handler.Flush();
    ASSERT_EQ(::stat(handler.PathOf("same").c_str(), &after), 0);
    EXPECT_NE(after.st_ino, before.st_ino);
    EXPECT_EQ(handler.LoadData("same").text, "{\"a\":2}");
}

TEST_F(EncryptedSaveFileTest, OnlyAbandonedTemporariesOfSaveFilesAreDropped) {
    EncryptedSaveHandler handler(TestKey);
    handler.SaveData("kept", "{}");
    handler.Flush();
    const std::string save = handler.EncryptDecryptForFileName("kept");
    const std::string own = std::to_string(::getpid());
    struct Case {
        std::string name;
        bool dropped;
    } cases[] = {
        {save + ".tmp-999999999-3", true},     // its process is gone
        {save + ".tmp-" + own + "-9", true},    // this process, with nothing being written
        {save + ".tmp-1-4", false},             // a process that still runs
        {"preferences.json.tmp-999999999-1", false}, // not a save file's
        {save + ".tmp-x-1", false},             // not the writer's naming
        {save + ".corrupt", false},
    };
    for (const auto& c : cases) ASSERT_TRUE(Engine::Files::WriteAllBytesAtomic((DataDir() / c.name).string(), "partial"));
    handler.DropStaleTemporaries();
    for (const auto& c : cases) EXPECT_EQ(Engine::Files::Exists((DataDir() / c.name).string()), !c.dropped) << c.name;
    EXPECT_EQ(handler.LoadData("kept").text, "{}");
}

} // namespace
