#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BaseScripts/Runtime/SaveService/EncryptedSaveHandler.h"
#include "BaseScripts/Runtime/SaveService/JsonEntity.h"
#include "BaseScripts/Runtime/SaveService/SaveService.h"
#include "engine/json/OrderedMap.h"
#include "engine/platform/Files.h"
#include "tests/BaseScripts/Support/BaseServicesFixture.h"

namespace {

using namespace Tovane::BaseServices::SaveServices;

constexpr const char* TestKey = "abcdefghijklmnop";

class ProgressEntity : public RecordEntity<ProgressEntity> {
public:
    int level = 0;
    std::string title = "none";
    std::vector<int> scores;

    std::string Name() const override { return "progress"; }
    template <class V>
    void Visit(V& v) {
        v("level", level);
        v("title", title);
        v("scores", scores);
    }
};

class WalletEntity : public GeneralEntity<WalletEntity> {
public:
    Engine::OrderedMap<std::string, int> coins;

    std::string Name() const override { return "wallet"; }
    template <class V>
    void Visit(V& v) {
        v("coins", coins);
    }
};

// An entity whose Name differs from any registered key.
class StrayEntity : public RecordEntity<StrayEntity> {
public:
    int value = 0;
    std::string Name() const override { return "stray"; }
    template <class V>
    void Visit(V& v) {
        v("value", value);
    }
};

class SaveServiceTest : public TestSupport::BaseServicesFixture {
protected:
    std::unique_ptr<SaveService> NewService() { return std::make_unique<SaveService>(std::make_unique<EncryptedSaveHandler>(TestKey), true); }
    std::string PathOf(const std::string& key) const { return EncryptedSaveHandler(TestKey).PathOf(key); }
    // Stored as a file, as an earlier session left it.
    void WriteStored(const std::string& key, const std::string& text) {
        EncryptedSaveHandler handler(TestKey);
        handler.SaveData(key, text);
        handler.Flush();
    }
};

TEST_F(SaveServiceTest, FirstRunKeepsTheDefaultAndItsFirstWriteCreatesTheFile) {
    auto saves = NewService();
    EXPECT_EQ(saves->CreateTypeData<ProgressEntity>("progress"), nullptr);
    EXPECT_TRUE(logs->Contains("[SaveService] LoadData Failed! Type ProgressEntity save file doesn't exist."));
    auto live = saves->GetTypeData<ProgressEntity>();
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(live->title, "none");
    EXPECT_FALSE(saves->CheckKeyExist("progress"));

    live->level = 3;
    live->scores = {5, 7};
    saves->SetTypeData(live);
    EXPECT_TRUE(saves->CheckKeyExist("progress"));

    // What another session reads.
    auto next = NewService();
    auto read = next->CreateTypeData<ProgressEntity>("progress");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->level, 3);
    EXPECT_EQ(read->scores, (std::vector<int>{5, 7}));
    EXPECT_EQ(next->GetTypeData<ProgressEntity>(), read);
    EXPECT_EQ(EncryptedSaveHandler(TestKey).LoadData("progress").text, R"({"level":3,"title":"none","scores":[5,7]})");
}

TEST_F(SaveServiceTest, RegistrationHappensOnceAndKeepsTheFirstKey) {
    auto saves = NewService();
    saves->CreateTypeData<ProgressEntity>("progress");
    auto live = saves->GetTypeData<ProgressEntity>();
    EXPECT_EQ(saves->CreateTypeData<ProgressEntity>("elsewhere"), live);
    live->level = 9;
    saves->SetTypeData(live);
    EXPECT_TRUE(saves->CheckKeyExist("progress"));
    EXPECT_FALSE(saves->CheckKeyExist("elsewhere"));
}

TEST_F(SaveServiceTest, UnknownAndUnregisteredEntitiesAreReportedAndNothingIsWritten) {
    auto saves = NewService();
    EXPECT_EQ(saves->GetTypeData<ProgressEntity>(), nullptr);
    EXPECT_TRUE(logs->Contains("[SaveService] GetData Failed! Type ProgressEntity doesn't exist in save datas."));
    EXPECT_EQ(saves->LoadTypeData<ProgressEntity>(), nullptr);
    EXPECT_TRUE(logs->Contains("[SaveService] LoadData Failed! Type ProgressEntity doesn't exist in assigned types."));

    saves->CreateTypeData<ProgressEntity>("progress");
    StrayEntity stray;
    saves->SetTypeData(stray);
    EXPECT_TRUE(logs->Contains("[SaveService] SetData Failed! Type StrayEntity doesn't exist in save datas."));
    saves->SetTypeData(std::shared_ptr<ProgressEntity>());
    EXPECT_TRUE(logs->Contains("[SaveService] SetData Failed! Type ProgressEntity doesn't exist in save datas."));
    EXPECT_FALSE(saves->CheckKeyExist("stray"));
    EXPECT_FALSE(saves->CheckKeyExist("progress"));
}

TEST_F(SaveServiceTest, GeneralTextsEndWithTheNameWhichReadingIgnores) {
    WalletEntity wallet;
    wallet.coins.Set("gold", 120);
    wallet.coins.Set("exp", 40);
    EXPECT_EQ(wallet.Serialize(), R"({"coins":{"gold":120,"exp":40},"Name":"wallet"})");
    auto read = std::dynamic_pointer_cast<WalletEntity>(wallet.Derialize(R"({"coins":{"gem":2},"Name":"other"})"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->coins.At("gem"), 2);
    EXPECT_EQ(read->Name(), "wallet");
    EXPECT_EQ(wallet.Derialize(""), nullptr);
    EXPECT_THROW(wallet.Derialize("{\"coins\":"), EntityReadError);
    EXPECT_THROW(wallet.Derialize("[1]"), EntityReadError);
    EXPECT_THROW(wallet.Derialize(R"({"coins":{"gold":"many"}})"), EntityReadError);
}

TEST_F(SaveServiceTest, UpdateSetsNamedFieldsAndRefusesUnknownOnes) {
    auto saves = NewService();
    saves->CreateTypeData<ProgressEntity>("progress");
    saves->UpdateTypeData<ProgressEntity>({{"level", 4}, {"title", "four"}});
    EXPECT_EQ(EncryptedSaveHandler(TestKey).LoadData("progress").text, R"({"level":4,"title":"four","scores":[]})");
    EXPECT_THROW(saves->UpdateTypeData<ProgressEntity>({{"nope", 1}}), EntityReadError);
    EXPECT_THROW(saves->UpdateTypeData<ProgressEntity>({{"level", "high"}}), EntityReadError);
    EXPECT_EQ(saves->GetTypeData<ProgressEntity>()->level, 4);
}

TEST_F(SaveServiceTest, AStoredTextThatDoesNotParseIsKeptAsideAndTheDefaultIsUsed) {
    const std::string broken = "{\"level\":3,";
    WriteStored("progress", broken);
    const auto original = Engine::Files::ReadAllBytes(PathOf("progress")).data;

    auto saves = NewService();
    EXPECT_EQ(saves->CreateTypeData<ProgressEntity>("progress"), nullptr);
    EXPECT_TRUE(logs->Contains("Entity progress could not be read"));
    EXPECT_EQ(saves->GetTypeData<ProgressEntity>()->level, 0);
    EXPECT_FALSE(Engine::Files::Exists(PathOf("progress")));
    EXPECT_EQ(Engine::Files::ReadAllBytes(PathOf("progress") + ".corrupt").data, original);

    // The default may be saved now: the unreadable text stays aside.
    saves->SetTypeData(saves->GetTypeData<ProgressEntity>());
    EncryptedSaveHandler(TestKey).Flush();
    EXPECT_TRUE(Engine::Files::Exists(PathOf("progress")));
    EXPECT_EQ(Engine::Files::ReadAllBytes(PathOf("progress") + ".corrupt").data, original);
}

TEST_F(SaveServiceTest, InvalidUtf8IsTreatedAsACorruptFile) {
    ASSERT_TRUE(Engine::Files::WriteAllBytesAtomic(PathOf("progress"), "\x1A\xC3("));
    auto saves = NewService();
    EXPECT_EQ(saves->CreateTypeData<ProgressEntity>("progress"), nullptr);
    EXPECT_TRUE(Engine::Files::Exists(PathOf("progress") + ".corrupt"));
    EXPECT_NE(saves->GetTypeData<ProgressEntity>(), nullptr);
}

TEST_F(SaveServiceTest, AFileThatCannotBeReadIsNeverOverwrittenByTheDefault) {
    // A folder in the file's place: present, but no read succeeds.
    ASSERT_TRUE(Engine::Files::CreateDirectories(PathOf("progress")));
    auto saves = NewService();
    EXPECT_EQ(saves->CreateTypeData<ProgressEntity>("progress"), nullptr);
    EXPECT_TRUE(logs->Contains("Entity progress could not be read"));
    EXPECT_FALSE(logs->Contains("save file doesn't exist."));

    logs->Clear();
    saves->SetTypeData(saves->GetTypeData<ProgressEntity>());
    auto async = saves->SetTypeDataAsync(saves->GetTypeData<ProgressEntity>());
    ASSERT_TRUE(WaitFor([&] { return async.IsCompleted(); }));
    EXPECT_EQ(logs->Count("was not written: its stored file could not be read"), 2);
    EXPECT_FALSE(Engine::Files::Exists(PathOf("progress") + ".corrupt"));
}

TEST_F(SaveServiceTest, UnawaitedWritesOfOneKeyLeaveTheLatestText) {
    auto saves = NewService();
    saves->CreateTypeData<ProgressEntity>("progress");
    auto live = saves->GetTypeData<ProgressEntity>();
    Engine::Task<void> last;
    for (int i = 1; i <= 40; ++i) {
        live->level = i;
        live->scores.assign(static_cast<std::size_t>((40 - i) * 50), i);
        if (i < 40) saves->SetTypeDataAsync(live).Forget();
        else last = saves->SetTypeDataAsync(live);
    }
    // The last request completes once its text, the newest, is on disk.
    ASSERT_TRUE(WaitFor([&] { return last.IsCompleted(); }));
    EXPECT_FALSE(last.IsFaulted());
    auto next = NewService();
    auto read = next->CreateTypeData<ProgressEntity>("progress");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->level, 40);
    EXPECT_TRUE(read->scores.empty());
}

TEST_F(SaveServiceTest, AsynchronousCreateAndLoadMatchTheirSynchronousTwins) {
    WriteStored("progress", R"({"level":6})");
    auto saves = NewService();
    auto create = saves->CreateTypeDataAsync<ProgressEntity>("progress");
    // Until the read completes the default entity is live.
    EXPECT_EQ(saves->GetTypeData<ProgressEntity>()->level, 0);
    ASSERT_TRUE(WaitFor([&] { return create.IsCompleted(); }));
    EXPECT_EQ(create.Result()->level, 6);
    EXPECT_EQ(saves->GetTypeData<ProgressEntity>()->level, 6);

    WriteStored("progress", R"({"level":7})");
    auto load = saves->LoadTypeDataAsync<ProgressEntity>();
    ASSERT_TRUE(WaitFor([&] { return load.IsCompleted(); }));
    EXPECT_EQ(saves->GetTypeData<ProgressEntity>()->level, 7);
}

TEST_F(SaveServiceTest, RawValuesParseAsTheirTypesOrGiveZero) {
    auto saves = NewService();
    struct Case {
        std::string text;
        int asInt;
        long long asLong;
        double asDouble;
        bool asBool;
    } cases[] = {
        {" 42 ", 42, 42, 42, false},
        {"-17", -17, -17, -17, false},
        {"+5", 5, 5, 5, false},
        {"12a", 0, 0, 0, false},
        {"2147483647", 2147483647, 2147483647LL, 2147483647.0, false},
        {"2147483648", 0, 2147483648LL, 2147483648.0, false},
        {"-2147483648", -2147483647 - 1, -2147483648LL, -2147483648.0, false},
        {"9223372036854775808", 0, 0, 9223372036854775808.0, false},
        {"1.5e3", 0, 0, 1500, false},
        {"1,000", 0, 0, 0, false},
        {"inf", 0, 0, 0, false},
        {"  TRUE ", 0, 0, 0, true},
        {"False", 0, 0, 0, false},
        {"yes", 0, 0, 0, false},
        {"", 0, 0, 0, false},
    };
    for (const auto& c : cases) {
        saves->SaveData("raw", c.text);
        EXPECT_EQ(saves->LoadData("raw"), c.text);
        EXPECT_EQ(saves->LoadIntData("raw"), c.asInt) << c.text;
        EXPECT_EQ(saves->LoadLongData("raw"), c.asLong) << c.text;
        EXPECT_DOUBLE_EQ(saves->LoadDoubleData("raw"), c.asDouble) << c.text;
        EXPECT_FLOAT_EQ(saves->LoadFloatData("raw"), static_cast<float>(c.asDouble)) << c.text;
        EXPECT_EQ(saves->LoadBoolData("raw"), c.asBool) << c.text;
    }
    EXPECT_EQ(saves->LoadData("missing"), "");
    EXPECT_EQ(saves->LoadIntData("missing"), 0);
    EXPECT_FALSE(saves->LoadBoolData("missing"));
    EXPECT_FALSE(saves->CheckKeyExist("missing"));

    auto asyncInt = saves->LoadIntDataAsync("raw");
    saves->SaveData("flag", "true");
    auto asyncBool = saves->LoadBoolDataAsync("flag");
    ASSERT_TRUE(WaitFor([&] { return asyncInt.IsCompleted() && asyncBool.IsCompleted(); }));
    EXPECT_EQ(asyncInt.Result(), 0);
    EXPECT_TRUE(asyncBool.Result());
}

TEST_F(SaveServiceTest, TheProgressLinesAreDebugLinesAndTheWarningsStayWarnings) {
    auto saves = NewService();
    saves->CreateTypeData<ProgressEntity>("progress");
    saves->SetTypeData(saves->GetTypeData<ProgressEntity>());
    saves->LoadTypeData<ProgressEntity>();
    int progressLines = 0;
    for (const auto& line : logs->Lines()) {
        if (line.message.find("save file doesn't exist.") != std::string::npos) {
            EXPECT_EQ(line.level, Engine::LogLevel::Warning);
        }
        if (line.message.find(", data: ") != std::string::npos || line.message.find("read data: ") != std::string::npos) {
            EXPECT_EQ(line.level, Engine::LogLevel::Debug) << line.message;
            ++progressLines;
        }
    }
    EXPECT_GE(progressLines, 4) << "AddNewEntity, GetData, SetData and LoadData Success";
}

} // namespace

