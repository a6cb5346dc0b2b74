#include <climits>

#include <gtest/gtest.h>

#include "tests/game/online/FakeDocumentStore.h"
#include "tests/game/online/OnlineFixture.h"

namespace {

using Quellor::Game::PlayerData;
using Quellor::Game::PlayerDataService;

class PlayerDataServiceTest : public OnlineTests::OnlineFixture {
protected:
    std::shared_ptr<OnlineTests::FakeDocumentStore> store = std::make_shared<OnlineTests::FakeDocumentStore>();
};

TEST_F(PlayerDataServiceTest, ANewPlayerGetsTheDefaultProfileWrittenAndAnnouncedOnce) {
    StartOnline(store);
    int fetched = 0;
    auto subscription = profiles->OnPlayerDataFetched.Subscribe([&](const PlayerData&) { ++fetched; });
    // Two sign-ins that overlap the one load it starts.
    Auth().LoginAsGuest().Forget();
    Auth().LoginAsGuest().Forget();
    ASSERT_TRUE(WaitFor([&] { return profiles->PlayerData() != nullptr; }, 600));
    StepSeconds(1);
    const std::string id = *Auth().GetUserId();
    EXPECT_EQ(fetched, 1);
    EXPECT_EQ(profiles->PlayerData()->PlayerName, "Player_" + id.substr(id.size() - 4));
    EXPECT_EQ(profiles->PlayerData()->PlayerCup, 0);
    EXPECT_EQ(store->users.at(id)["player_name"], *profiles->PlayerData()->PlayerName);
}

TEST_F(PlayerDataServiceTest, DefaultNamesTakeTheLastFourCharactersOrAShortIdWhole) {
    EXPECT_EQ(PlayerDataService::DefaultPlayerData("xyzAb12").PlayerName, "Player_Ab12");
    EXPECT_EQ(PlayerDataService::DefaultPlayerData("abc").PlayerName, "Player_abc");
    EXPECT_EQ(PlayerDataService::DefaultPlayerData("").PlayerName, "Player_");
}

TEST_F(PlayerDataServiceTest, CupsAreSummedWideAndKeptWithinBounds) {
    StartOnline(store);
    ASSERT_NO_FATAL_FAILURE(SignInWithProfile());
    struct Case {
        std::optional<int> start;
        int change;
        int expected;
    };
    const Case cases[] = {{20, -30, 0}, {999998, 5, 1000000}, {{}, 3, 3}, {1000000, INT_MAX, 1000000},
                          {5, INT_MIN, 0}, {10, -8, 2}};
    PlayerData& data = const_cast<PlayerData&>(*profiles->PlayerData());
    for (const Case& c : cases) {
        data.PlayerCup = c.start;
        profiles->UpdatePlayerCups(c.change);
        EXPECT_EQ(profiles->PlayerData()->PlayerCup, c.expected) << c.change;
    }
}

// A failed read must not make a default profile over the stored one; the 60-second tick tries
// again and finds it.
TEST_F(PlayerDataServiceTest, AFailedReadLeavesNoProfileAndTheRetryLoadsTheStoredOne) {
    StartOnline(store);
    ASSERT_NO_FATAL_FAILURE(SignInWithProfile());
    const std::string id = *Auth().GetUserId();
    store->users[id]["player_cup"] = 250;

    RestartGame();
    store->offline = true;
    StartOnline(store);
    int fetched = 0;
    auto subscription = profiles->OnPlayerDataFetched.Subscribe([&](const PlayerData&) { ++fetched; });
    EXPECT_TRUE(Auth().IsAuthenticated()); // restored from the earlier run
    Auth().LoginAsGuest().Forget();        // fails: the store is away
    StepSeconds(5);
    EXPECT_EQ(profiles->PlayerData(), nullptr);
    EXPECT_EQ(store->users.at(id)["player_cup"], 250);

    store->offline = false;
    StepSeconds(PlayerDataService::RetrySeconds);
    ASSERT_NE(profiles->PlayerData(), nullptr);
    EXPECT_EQ(profiles->PlayerData()->PlayerCup, 250);
    EXPECT_EQ(fetched, 1);
}

TEST_F(PlayerDataServiceTest, ADestroyedServiceIsNotCalledByALaterSignIn) {
    StartOnline(store);
    Engine::DestroyImmediate(&profiles->gameObject());
    StepFrames(1);
    Auth().LoginAsGuest().Forget();
    EXPECT_TRUE(WaitFor([&] { return Auth().IsAuthenticated(); }));
    StepFrames(10);
    EXPECT_TRUE(store->users.empty());
}

} // namespace
