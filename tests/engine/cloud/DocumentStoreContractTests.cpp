// The contract every player store keeps, run on the embedded SQLite store and on PostgreSQL
// (the latter when QUELLOR_TEST_DATABASE_URL and QUELLOR_TEST_DATABASE_OWNER_URL name a server).
#include <cstdlib>
#include <memory>

#include "engine/cloud/PostgresDocumentStore.h"
#include "engine/cloud/SqliteDocumentStore.h"
#include "tests/engine/cloud/CloudTestSupport.h"

using namespace Engine;

namespace {

// A backend is a type with three static functions, Skip, Make and MakeUnreachable, which the
// fixture and the tests call through their type parameter. Another store joins by offering the
// same three and being listed in Backends.
struct SqliteBackend {
    static bool Skip(std::string*) { return false; }
    static std::shared_ptr<IDocumentStore> Make(const std::filesystem::path& dataDir) {
        return std::make_shared<SqliteDocumentStore>((dataDir / "store.sqlite").string());
    }
    // A file that cannot be opened stands for a store that is gone.
    static std::shared_ptr<IDocumentStore> MakeUnreachable(const std::filesystem::path& dataDir) {
        // SQLite creates a missing database file but not a missing folder, so the absent parent
        // folder is what makes opening fail.
        return std::make_shared<SqliteDocumentStore>((dataDir / "missing-folder" / "store.sqlite").string());
    }
};

struct PostgresBackend {
    static const char* Client() { return std::getenv("QUELLOR_TEST_DATABASE_URL"); }
    static const char* Owner() { return std::getenv("QUELLOR_TEST_DATABASE_OWNER_URL"); }
    static bool Skip(std::string* why) {
        // getenv returns null for an unset variable, so each pointer is tested before its first
        // character is read. A variable that is set but empty counts as missing.
        if (Client() && *Client() && Owner() && *Owner()) return false;
        *why = "PostgreSQL contract tests need QUELLOR_TEST_DATABASE_URL and QUELLOR_TEST_DATABASE_OWNER_URL (.ci/run sets them)";
        return true;
    }
    static std::shared_ptr<IDocumentStore> Make(const std::filesystem::path&) {
        return std::make_shared<PostgresDocumentStore>(Client(), Owner());
    }
    // Nothing listens on port 1: the server is gone.
    static std::shared_ptr<IDocumentStore> MakeUnreachable(const std::filesystem::path&) {
        // The two-second connect_timeout keeps a failing call far below the 30 seconds or more
        // that Await allows (30000 rounds of at least 1 ms).
        return std::make_shared<PostgresDocumentStore>("postgresql://nobody@127.0.0.1:1/quellor?connect_timeout=2");
    }
};

template <class Backend>
class DocumentStoreContract : public CloudTestSupport::CloudFixture {
protected:
    // GTEST_SKIP returns from SetUp and keeps the test body from running, so store stays null only
    // in tests that never use it.
    void SetUp() override {
        CloudFixture::SetUp();
        std::string why;
        if (Backend::Skip(&why)) GTEST_SKIP() << why;
        store = Backend::Make(DataDir());
        // The shared server keeps earlier runs' data: each test has its own collection.
        collection = "t_" + SecureRandom::AlphaNumeric(12);
    }

    // Makes a random account and registers it, which the store demands before it accepts a write.
    // The check is not fatal, so the account is returned even when registration failed.
    GuestAccount Registered() {
        GuestAccount account = CloudTestSupport::NewAccount();
        EXPECT_EQ(Await(store->RegisterPlayer(account)).status, StoreStatus::Ok);
        return account;
    }
    // Writes the writer's own document, whose id is the writer's userId. Tests that aim at
    // somebody else's document call MergeWrite directly.
    StoreStatus Write(const GuestAccount& writer, Json fields) {
        return Await(store->MergeWrite(writer, collection, writer.userId, std::move(fields))).status;
    }

    std::shared_ptr<IDocumentStore> store;
    std::string collection;
};

using Backends = ::testing::Types<SqliteBackend, PostgresBackend>;
class BackendNames {
public:
    template <class T>
    static std::string GetName(int) {
        // Whatever is not SqliteBackend is named Postgres, so a third backend needs a branch of
        // its own here.
        return std::is_same_v<T, SqliteBackend> ? "Sqlite" : "Postgres";
    }
};
TYPED_TEST_SUITE(DocumentStoreContract, Backends, BackendNames);

// In a typed test the fixture is a dependent base class, so its members are reached through
// this->, and TypeParam is the backend under test.
TYPED_TEST(DocumentStoreContract, MergeKeepsAbsentFieldsAndStoresNull) {
    const GuestAccount player = this->Registered();
    ASSERT_EQ(this->Write(player, {{"name", "Ada"}, {"cups", 5}, {"icon", "fox"}}), StoreStatus::Ok);
    // This write leaves out name and sets icon to null. The merge must keep name as it was, and
    // null is a value to store, not a request to delete, so three fields remain.
    ASSERT_EQ(this->Write(player, {{"cups", 7}, {"icon", nullptr}}), StoreStatus::Ok);

    const DocumentReadResult read = this->Await(this->store->Read(this->collection, player.userId));
    ASSERT_EQ(read.status, StoreStatus::Ok) << read.error;
    EXPECT_EQ(read.document.id, player.userId);
    EXPECT_EQ(read.document.fields.size(), 3u);
    EXPECT_EQ(read.document.fields.at("name"), "Ada");
    EXPECT_EQ(read.document.fields.at("cups"), 7);
    ASSERT_TRUE(read.document.fields.contains("icon"));
    EXPECT_TRUE(read.document.fields.at("icon").is_null());
}

TYPED_TEST(DocumentStoreContract, MissingDocumentIsNotFoundAndAGoneStoreIsFailed) {
    EXPECT_EQ(this->Await(this->store->Read(this->collection, "nobody")).status, StoreStatus::NotFound);

    // Making the store must not throw. Each of the four requests below reports Failed instead,
    // which callers can tell apart from NotFound.
    auto gone = TypeParam::MakeUnreachable(this->DataDir());
    const GuestAccount player = CloudTestSupport::NewAccount();
    const DocumentReadResult read = this->Await(gone->Read(this->collection, player.userId));
    EXPECT_EQ(read.status, StoreStatus::Failed);
    EXPECT_FALSE(read.error.empty());
    EXPECT_EQ(this->Await(gone->QueryRange(this->collection, "cups", 0, 100, 10)).status, StoreStatus::Failed);
    EXPECT_EQ(this->Await(gone->RegisterPlayer(player)).status, StoreStatus::Failed);
    EXPECT_EQ(this->Await(gone->MergeWrite(player, this->collection, player.userId, {{"cups", 1}})).status,
              StoreStatus::Failed);
}

TYPED_TEST(DocumentStoreContract, LeagueQueryIsHighestFirstTiesByIdAndLimited) {
    struct Row {
        Json cups;
        GuestAccount account;
    };
    // The query range is 10 to 60: 9 and 61 fall just outside, 10 sits on the lower bound, two
    // rows tie at 50, and the text "40" and the null must not match a numeric range. Each row
    // needs its own player, as a player writes only its own document.
    std::vector<Row> rows = {{10, {}}, {50, {}}, {50, {}}, {30, {}}, {61, {}}, {9, {}}, {"40", {}}, {nullptr, {}}, {60, {}}};
    for (Row& row : rows) {
        row.account = this->Registered();
        ASSERT_EQ(this->Write(row.account, {{"cups", row.cups}}), StoreStatus::Ok);
    }
    // A later write moves a player: the index follows the value.
    ASSERT_EQ(this->Write(rows[8].account, {{"cups", 20}}), StoreStatus::Ok);
    // The ids are random, so the order of the tied rows is worked out here. It is std::string's
    // byte order; a store that sorts ids by a locale's collation could disagree with it.
    const std::string lowTie = std::min(rows[1].account.userId, rows[2].account.userId);
    const std::string highTie = std::max(rows[1].account.userId, rows[2].account.userId);

    auto ids = [&](int limit) {
        const DocumentQueryResult result = this->Await(this->store->QueryRange(this->collection, "cups", 10, 60, limit));
        EXPECT_EQ(result.status, StoreStatus::Ok) << result.error;
        std::vector<std::string> out;
        for (const StoredDocument& d : result.documents) out.push_back(d.id);
        return out;
    };
    // The cups run 50, 50, 30, 20, 10. Row 8 comes fourth by its new value 20; its old 60 would
    // have put it first.
    EXPECT_EQ(ids(10), (std::vector<std::string>{lowTie, highTie, rows[3].account.userId, rows[8].account.userId,
                                                 rows[0].account.userId}));
    EXPECT_EQ(ids(3), (std::vector<std::string>{lowTie, highTie, rows[3].account.userId}));
    // A limit of zero means no documents, with status Ok; it does not mean "no limit".
    EXPECT_TRUE(ids(0).empty());

    // Equal bounds match the value itself, so the range includes both ends.
    const DocumentQueryResult one = this->Await(this->store->QueryRange(this->collection, "cups", 30, 30, 5));
    ASSERT_EQ(one.documents.size(), 1u);
    EXPECT_EQ(one.documents[0].fields.at("cups"), 30);
    EXPECT_TRUE(this->Await(this->store->QueryRange(this->collection, "other", 0, 100, 5)).documents.empty());
}

TYPED_TEST(DocumentStoreContract, WritesNeedTheWritersSecretAndOwnDocument) {
    const GuestAccount player = this->Registered();
    const GuestAccount other = this->Registered();
    ASSERT_EQ(this->Write(player, {{"cups", 5}}), StoreStatus::Ok);

    // Here the id is right but the secret is another player's. In the next call the writer is
    // genuine but the document is not its own.
    EXPECT_EQ(this->Write({player.userId, other.secret}, {{"cups", 999}}), StoreStatus::Refused);
    EXPECT_EQ(this->Await(this->store->MergeWrite(other, this->collection, player.userId, {{"cups", 999}})).status,
              StoreStatus::Refused);
    EXPECT_EQ(this->Write(CloudTestSupport::NewAccount(), {{"cups", 1}}), StoreStatus::Refused); // never registered

    // Refusing is not enough: the stored value must still be 5, not 999.
    const DocumentReadResult read = this->Await(this->store->Read(this->collection, player.userId));
    ASSERT_EQ(read.status, StoreStatus::Ok);
    EXPECT_EQ(read.document.fields.at("cups"), 5);
}

TYPED_TEST(DocumentStoreContract, SecondRegistrationOfAUidIsRefused) {
    const GuestAccount player = this->Registered();
    const GuestAccount thief{player.userId, CloudTestSupport::NewAccount().secret};
    EXPECT_EQ(this->Await(this->store->RegisterPlayer(thief)).status, StoreStatus::Refused);
    // The refused registration must not have replaced the stored secret, so the thief's secret
    // still opens nothing.
    EXPECT_EQ(this->Write(thief, {{"cups", 1}}), StoreStatus::Refused);
    // The owner repeating its own sign-in (an answer lost on the way) is still let in.
    EXPECT_EQ(this->Await(this->store->RegisterPlayer(player)).status, StoreStatus::Ok);
    EXPECT_EQ(this->Write(player, {{"cups", 1}}), StoreStatus::Ok);
    // A malformed id is turned down as well: "short" has 5 characters where NewAccount makes 28.
    EXPECT_EQ(this->Await(this->store->RegisterPlayer({"short", player.secret})).status, StoreStatus::Refused);
}

TYPED_TEST(DocumentStoreContract, FieldsPastTheLimitsAreRefused) {
    const GuestAccount player = this->Registered();
    Json many = Json::object();
    // Seventeen small integers, f0 to f16, so that it is the number of fields that gets this write
    // refused.
    for (int i = 0; i < 17; ++i) many["f" + std::to_string(i)] = i;
    // Each entry breaks one rule: text length, field count, no nested object, no array, no space
    // in a field name.
    const std::vector<Json> refused = {
        {{"name", std::string(257, 'x')}},
        many,
        {{"nested", {{"a", 1}}}},
        {{"list", Json::array({1, 2})}},
        {{"bad name", 1}},
    };
    for (const Json& fields : refused) EXPECT_EQ(this->Write(player, fields), StoreStatus::Refused) << DumpJson(fields);
    // 256 characters pass where 257 were refused, which fixes the exact limit.
    EXPECT_EQ(this->Write(player, {{"name", std::string(256, 'x')}}), StoreStatus::Ok);
    EXPECT_EQ(this->Await(this->store->MergeWrite(player, "bad collection", player.userId, {{"a", 1}})).status,
              StoreStatus::Refused);
}

} // namespace
