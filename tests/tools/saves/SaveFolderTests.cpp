#include <string>

#include <gtest/gtest.h>

#include "BaseScripts/Runtime/SaveService/EncryptedSaveHandler.h"
#include "BaseScripts/Runtime/SaveService/SaveFileKey.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "tests/engine/platform/TempDir.h"
#include "tools/saves/SaveFolder.h"

namespace {

using Quellor::Tools::SaveFolder;
using Tovane::BaseServices::SaveServices::EncryptedSaveHandler;
using Tovane::BaseServices::SaveServices::SaveFileKey;

TEST(SaveFolderTests, WhatTheToolWritesTheGameReadsAndTheOtherWayRound) {
    TempDir dir;
    Engine::Paths::SetPersistentDataPath(dir.Path());
    EncryptedSaveHandler game(SaveFileKey);
    game.SaveData("currencies", R"({"gold":120,"name":"Ærø ✓"})");
    game.Flush();
    SaveFolder tool(dir.Path());
    std::string error;
    EXPECT_EQ(tool.Read("currencies", error), R"({"gold":120,"name":"Ærø ✓"})");

    ASSERT_TRUE(tool.Write("currencies", R"({"gold":9999})", error)) << error;
    EXPECT_EQ(game.LoadData("currencies").text, R"({"gold":9999})");
    EXPECT_FALSE(tool.Write("currencies", "{not json", error)) << "a broken edit is refused";
    EXPECT_EQ(game.LoadData("currencies").text, R"({"gold":9999})") << "and the save is untouched";
    EXPECT_FALSE(tool.Read("missing", error));
    EXPECT_NE(error.find("no save 'missing'"), std::string::npos);
    Engine::Paths::SetPersistentDataPath("");
}

TEST(SaveFolderTests, TheListNamesEverySaveAndWhetherItParsesAndSkipsOtherFiles) {
    TempDir dir;
    SaveFolder tool(dir.Path());
    std::string error;
    ASSERT_TRUE(tool.Write("levelServiceData", R"({"levelIndex":3})", error));
    ASSERT_TRUE(tool.Write("character_system", R"([1,2])", error));
    EncryptedSaveHandler handler(SaveFileKey);
    // A save whose text was damaged, and files that are not saves at all.
    ASSERT_TRUE(Engine::Files::WriteAllBytesAtomic(dir.Join(handler.EncryptDecryptForFileName("broken")), "{{{"));
    ASSERT_TRUE(Engine::Files::WriteAllBytesAtomic(dir.Join("quellor.log"), "[Info] hi\n"));
    ASSERT_TRUE(Engine::Files::WriteAllBytesAtomic(dir.Join("analytics_events.jsonl"), "{}\n"));
    const auto list = tool.List();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].key, "broken");
    EXPECT_FALSE(list[0].parses);
    EXPECT_EQ(list[1].key, "character_system");
    EXPECT_TRUE(list[1].parses);
    EXPECT_EQ(list[1].size, 5u);
    EXPECT_EQ(list[2].key, "levelServiceData");
    EXPECT_EQ(list[2].fileName, handler.EncryptDecryptForFileName("levelServiceData"));
}

} // namespace
