// The guest sign-in over the embedded store: one account per device, kept privately and
// returned again after a restart; overlapping sign-ins share one request.
#include <fstream>
#include <filesystem>

#include "engine/cloud/GuestAccountFile.h"
#include "engine/cloud/GuestSignIn.h"
#include "engine/cloud/PlayerAccountRules.h"
#include "engine/cloud/SqliteDocumentStore.h"
#include "tests/engine/cloud/CloudTestSupport.h"

using namespace Engine;

namespace {

// Counts registrations on the way to the real store.
class CountingStore : public IDocumentStore {
public:
    explicit CountingStore(std::shared_ptr<IDocumentStore> inner) : inner(std::move(inner)) {}
    Task<StoreResult> RegisterPlayer(GuestAccount account) override {
        // Counted when the request is made, before the inner store has answered, so a registration
        // that fails counts too.
        ++registrations;
        return inner->RegisterPlayer(std::move(account));
    }
    Task<StoreResult> MergeWrite(GuestAccount w, std::string c, std::string id, Json f) override {
        return inner->MergeWrite(std::move(w), std::move(c), std::move(id), std::move(f));
    }
    Task<DocumentReadResult> Read(std::string c, std::string id) override { return inner->Read(std::move(c), std::move(id)); }
    Task<DocumentQueryResult> QueryRange(std::string c, std::string f, std::int64_t lo, std::int64_t hi, int n) override {
        return inner->QueryRange(std::move(c), std::move(f), lo, hi, n);
    }
    std::shared_ptr<IDocumentStore> inner;
    int registrations = 0;
};

class GuestSignInTests : public CloudTestSupport::CloudFixture {
protected:
    std::shared_ptr<IDocumentStore> Store() { return std::make_shared<SqliteDocumentStore>(); }
    std::filesystem::path AccountPath() { return DataDir() / GuestAccountFile::FileName; }
};

TEST_F(GuestSignInTests, TheFirstSignInKeepsAPrivateAccountThatARestartReturns) {
    std::string userId;
    {
        // The inner block ends this object's life before the restart, so the one that held the
        // account is gone when the account is looked for again.
        GuestSignIn signIn(Store());
        EXPECT_FALSE(signIn.CurrentAccount());
        const GuestSignInResult result = Await(signIn.SignInAsGuest());
        ASSERT_TRUE(result.Ok()) << result.error;
        EXPECT_TRUE(PlayerAccountRules::IsValidUserId(result.userId));
        ASSERT_TRUE(signIn.CurrentAccount());
        EXPECT_EQ(signIn.CurrentAccount()->userId, result.userId);
        userId = result.userId;
    }
    ASSERT_TRUE(std::filesystem::exists(AccountPath()));
    const auto perms = std::filesystem::status(AccountPath()).permissions();
    // The mask leaves the nine permission bits, which must be exactly 0600: the owner reads and
    // writes, group and others get nothing.
    EXPECT_EQ(perms & std::filesystem::perms::all, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    RestartApplication();
    GuestSignIn again(Store());
    ASSERT_TRUE(again.CurrentAccount()); // restored before any sign-in of this run
    EXPECT_EQ(again.CurrentAccount()->userId, userId);
    // Signing in with a restored account must confirm that account and not make a second one.
    const GuestSignInResult result = Await(again.SignInAsGuest());
    ASSERT_TRUE(result.Ok()) << result.error;
    EXPECT_EQ(result.userId, userId);
}

TEST_F(GuestSignInTests, OverlappingSignInsShareOneRequest) {
    auto store = std::make_shared<CountingStore>(Store());
    GuestSignIn signIn(store);
    // No frame is stepped and nothing is awaited between the two calls; that is what makes them
    // overlap.
    auto first = signIn.SignInAsGuest();
    auto second = signIn.SignInAsGuest();
    const GuestSignInResult a = Await(std::move(first));
    const GuestSignInResult b = Await(std::move(second));
    ASSERT_TRUE(a.Ok()) << a.error;
    EXPECT_EQ(a.userId, b.userId);
    // Equal ids alone would not prove sharing, because a store also accepts the same account
    // registered twice. The count does.
    EXPECT_EQ(store->registrations, 1);
}

TEST_F(GuestSignInTests, AStoreThatFailsLeavesNobodySignedInAndTheSameAccountIsTriedAgain) {
    auto gone = std::make_shared<SqliteDocumentStore>((DataDir() / "missing-folder" / "store.sqlite").string());
    GuestSignIn offline(gone);
    const GuestSignInResult failed = Await(offline.SignInAsGuest());
    EXPECT_EQ(failed.status, StoreStatus::Failed);
    EXPECT_FALSE(offline.CurrentAccount());
    // The account stays on file although the store failed, marked as not registered. A later
    // attempt then sends the same id and secret, which a store accepts even if it had registered
    // them and only the answer was lost.
    const auto kept = GuestAccountFile(AccountPath().string()).Load();
    ASSERT_TRUE(kept);
    EXPECT_FALSE(kept->registered);

    GuestSignIn online(Store());
    EXPECT_FALSE(online.CurrentAccount()); // never registered: not a restored user
    const GuestSignInResult result = Await(online.SignInAsGuest());
    ASSERT_TRUE(result.Ok()) << result.error;
    EXPECT_EQ(result.userId, kept->account.userId);
}

TEST_F(GuestSignInTests, AnUnreadableAccountFileIsKeptAsideAndANewAccountMade) {
    // An ofstream does not create missing folders and fails silently, so without this line the
    // test could run with no account file at all.
    std::filesystem::create_directories(DataDir());
    { std::ofstream(AccountPath()) << "{not json"; }
    GuestSignIn signIn(Store());
    const GuestSignInResult result = Await(signIn.SignInAsGuest());
    ASSERT_TRUE(result.Ok()) << result.error;
    // The old content stays available under the added .bad ending while the sign-in goes on with a
    // new account, and the log tells that it happened.
    EXPECT_TRUE(std::filesystem::exists(AccountPath().string() + ".bad"));
    EXPECT_TRUE(logs->Contains("unreadable"));
}

} // namespace
