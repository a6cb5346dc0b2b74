#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/Files.h"
#include "tests/engine/platform/TempDir.h"

using Engine::FileStatus;
using Engine::Files;

namespace {

std::string AllByteValues() {
    std::string bytes;
    for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<char>(i));
    return bytes;
}

// Larger than the read buffer, so the content arrives in several reads.
std::string LargePattern() {
    std::string bytes(200 * 1024 + 7, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 131) % 251);
    return bytes;
}

void WriteOrFail(const std::string& path, const std::string& data) {
    std::string error;
    ASSERT_TRUE(Files::WriteAllBytesAtomic(path, data, &error)) << error;
}

} // namespace

TEST(FilesTests, BinaryContentRoundTripsExactly) {
    TempDir dir;
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", std::string()},
        {"only a zero byte", std::string(1, '\0')},
        {"zero bytes inside text", std::string("a\0b\0\0c", 6)},
        {"every byte value", AllByteValues()},
        {"several read buffers", LargePattern()},
    };
    for (const auto& [name, data] : cases) {
        SCOPED_TRACE(name);
        const std::string path = dir.Join("data.bin");
        WriteOrFail(path, data);
        Engine::FileReadResult read = Files::ReadAllBytes(path);
        ASSERT_EQ(read.status, FileStatus::Ok) << read.error;
        EXPECT_EQ(read.data.size(), data.size());
        EXPECT_TRUE(read.data == data);
    }
}

TEST(FilesTests, OverwriteReplacesWholeContentAndLeavesNoTemporaries) {
    TempDir dir;
    const std::string path = dir.Join("save.json");
    WriteOrFail(path, std::string(5000, 'x'));
    WriteOrFail(path, "short");

    EXPECT_EQ(Files::ReadAllBytes(path).data, "short");
    EXPECT_EQ(Files::ListFiles(dir.Path()), std::vector<std::string>{path});
}

TEST(FilesTests, WriteIntoMissingFolderFailsWithReason) {
    TempDir dir;
    const std::string path = dir.Join("missing/save.json");
    std::string error;

    EXPECT_FALSE(Files::WriteAllBytesAtomic(path, "data", &error));
    EXPECT_NE(error.find("save.json"), std::string::npos) << error;
    EXPECT_FALSE(Files::Exists(dir.Join("missing")));
}

TEST(FilesTests, FailedReplaceKeepsTargetAndCleansUpTemporary) {
    // A non-empty folder at the target makes the final rename fail after the temporary is written.
    TempDir dir;
    const std::string target = dir.Join("slot");
    ASSERT_TRUE(Files::CreateDirectories(target));
    const std::string inside = dir.Join("slot/keep.txt");
    WriteOrFail(inside, "old content");
    std::string error;

    EXPECT_FALSE(Files::WriteAllBytesAtomic(target, "new content", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Files::ReadAllBytes(inside).data, "old content");
    EXPECT_TRUE(Files::ListFiles(dir.Path()).empty()) << "temporary left behind";
}

TEST(FilesTests, ReadTellsMissingFromUnreadable) {
    TempDir dir;
    WriteOrFail(dir.Join("plain.txt"), "x");
    ASSERT_TRUE(Files::CreateDirectories(dir.Join("folder")));
    const std::vector<std::tuple<const char*, std::string, FileStatus>> cases = {
        {"missing file", dir.Join("nope.txt"), FileStatus::NotFound},
        {"missing folder on the way", dir.Join("nope/deeper.txt"), FileStatus::NotFound},
        {"file used as a folder", dir.Join("plain.txt/inner"), FileStatus::NotFound},
        {"a folder", dir.Join("folder"), FileStatus::Error},
    };
    for (const auto& [name, path, expected] : cases) {
        SCOPED_TRACE(name);
        Engine::FileReadResult read = Files::ReadAllBytes(path);
        EXPECT_EQ(read.status, expected);
        EXPECT_FALSE(read.Ok());
        EXPECT_TRUE(read.data.empty());
        EXPECT_NE(read.error.find(path), std::string::npos) << read.error;
    }
}

TEST(FilesTests, DeleteRemovesFilesOnly) {
    TempDir dir;
    const std::string file = dir.Join("a.txt");
    WriteOrFail(file, "x");
    ASSERT_TRUE(Files::CreateDirectories(dir.Join("sub")));
    std::string error;

    EXPECT_TRUE(Files::Delete(file));
    EXPECT_FALSE(Files::Exists(file));
    EXPECT_TRUE(Files::Delete(file)) << "deleting what is already gone succeeds";
    EXPECT_FALSE(Files::Delete(dir.Join("sub"), &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(Files::Exists(dir.Join("sub")));
}

TEST(FilesTests, RenameReplacesTargetAndReportsMissingSource) {
    TempDir dir;
    WriteOrFail(dir.Join("from"), "new");
    WriteOrFail(dir.Join("to"), "old");
    std::string error;

    ASSERT_TRUE(Files::Rename(dir.Join("from"), dir.Join("to"), &error)) << error;
    EXPECT_EQ(Files::ReadAllBytes(dir.Join("to")).data, "new");
    EXPECT_FALSE(Files::Exists(dir.Join("from")));
    EXPECT_FALSE(Files::Rename(dir.Join("from"), dir.Join("other"), &error));
    EXPECT_NE(error.find("from"), std::string::npos) << error;
}

TEST(FilesTests, ListFilesGivesSortedRegularFilesOfOneFolder) {
    TempDir dir;
    WriteOrFail(dir.Join("b.txt"), "");
    WriteOrFail(dir.Join("a.txt"), "");
    ASSERT_TRUE(Files::CreateDirectories(dir.Join("sub")));
    WriteOrFail(dir.Join("sub/deep.txt"), "");
    std::string error;

    EXPECT_EQ(Files::ListFiles(dir.Path(), &error), (std::vector<std::string>{dir.Join("a.txt"), dir.Join("b.txt")}));
    EXPECT_TRUE(error.empty());
    EXPECT_TRUE(Files::ListFiles(dir.Join("missing"), &error).empty());
    EXPECT_TRUE(error.empty()) << "a missing folder is simply empty";
}

TEST(FilesTests, CreateDirectoriesMakesParentsAndRefusesFileInTheWay) {
    TempDir dir;
    std::string error;
    ASSERT_TRUE(Files::CreateDirectories(dir.Join("a/b/c"), &error)) << error;
    EXPECT_TRUE(std::filesystem::is_directory(dir.Join("a/b/c")));
    EXPECT_TRUE(Files::CreateDirectories(dir.Join("a/b/c"))) << "existing folder is fine";

    WriteOrFail(dir.Join("file"), "x");
    EXPECT_FALSE(Files::CreateDirectories(dir.Join("file"), &error));
    EXPECT_FALSE(Files::CreateDirectories(dir.Join("file/sub"), &error));
    EXPECT_FALSE(error.empty());
}

TEST(FilesTests, ExistsSeesFilesAndFolders) {
    TempDir dir;
    WriteOrFail(dir.Join("f"), "");
    EXPECT_TRUE(Files::Exists(dir.Join("f")));
    EXPECT_TRUE(Files::Exists(dir.Path()));
    EXPECT_FALSE(Files::Exists(dir.Join("g")));
    EXPECT_FALSE(Files::Exists(""));
}
