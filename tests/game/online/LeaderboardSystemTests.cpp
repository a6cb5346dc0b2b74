#include <algorithm>

#include <gtest/gtest.h>

#include "BaseScripts/Runtime/SaveService/ISaveService.h"
#include "engine/cloud/SqliteDocumentStore.h"
#include "engine/core/Random.h"
#include "engine/json/DateTime.h"
#include "game/online/PlayerDataDocument.h"
#include "tests/game/online/FakeDocumentStore.h"
#include "tests/game/online/OnlineFixture.h"

namespace {

using Quellor::Game::LeaderboardSystemEntity;
using Quellor::Game::PlayerData;

class LeaderboardSystemTest : public OnlineTests::OnlineFixture {
protected:
    void SetUp() override {
        OnlineFixture::SetUp();
        Engine::DateTime::SetClockForTests([this] { return now; });
    }
    void TearDown() override {
        Engine::DateTime::SetClockForTests(nullptr);
        OnlineFixture::TearDown();
    }
    void SetCups(int cups) {
        const_cast<PlayerData&>(*profiles->PlayerData()).PlayerCup = cups;
    }
    std::int64_t LastFetch() { return leagues->GetData().lastFetchTime; }

    Engine::DateTime now = Engine::DateTime::FromUnixTimeSeconds(1'800'000'000);
    std::shared_ptr<OnlineTests::FakeDocumentStore> store = std::make_shared<OnlineTests::FakeDocumentStore>();
};

TEST_F(LeaderboardSystemTest, ARunsCupsFollowLivesAndWins) {
    StartOnline(store);
    ASSERT_NO_FATAL_FAILURE(SignInWithProfile());
    struct Case {
        bool isWin;
        int health, winCount, maxWinCount, startCups, expectedCollected, expectedCups;
    };
    const Case cases[] = {{true, 2, 5, 5, 10, 4, 14}, {false, 0, 3, 5, 10, -2, 8}, {true, 1, 1, 1, 10, -1, 9},
                          {false, 0, 0, 8, 5, -8, 0}};
    for (const Case& c : cases) {
        run->maxWinCount = c.maxWinCount;
        SetCups(c.startCups);
        EXPECT_TRUE(leagues->OnExpeditionCompleted(c.isWin, c.health, c.winCount));
        EXPECT_EQ(leagues->CollectedCup, c.expectedCollected);
        EXPECT_EQ(profiles->PlayerData()->PlayerCup, c.expectedCups);
    }
    run->unlocked = false;
    EXPECT_FALSE(leagues->OnExpeditionCompleted(true, 3, 5));
    EXPECT_EQ(leagues->CollectedCup, 0);
    EXPECT_EQ(profiles->PlayerData()->PlayerCup, 0);
}

TEST_F(LeaderboardSystemTest, WithoutAProfileARunCountsNoCups) {
    StartOnline(store);
    leagues->CollectedCup = 7;
    EXPECT_FALSE(leagues->OnExpeditionCompleted(true, 3, 5));
    EXPECT_EQ(leagues->CollectedCup, 0);
}

TEST_F(LeaderboardSystemTest, TheLeagueIsChosenWithTheUpperBoundExcluded) {
    StartOnline(store);
    const std::pair<int, const char*> cases[] = {{0, "Meadow"}, {99, "Meadow"}, {100, "Forest"}, {299, "Forest"},
                                                 {300, "Meadow"}, {-5, "Meadow"}};
    for (const auto& [cups, name] : cases) EXPECT_EQ(leagues->GetLeagueByCup(cups)->leagueName, name) << cups;
    EXPECT_EQ(leagues->GetCurrentLeague()->leagueName, "Meadow"); // no profile: 0 cups
}

TEST_F(LeaderboardSystemTest, TheSavedBoardIsUsedUpToTheIntervalAndKeepsTheOwnRowUpToDate) {
    StartOnline(store);
    ASSERT_NO_FATAL_FAILURE(SignInWithProfile());
    store->users["other"] = *Engine::ParseJson(R"({"player_id":"other","player_name":"Rook","player_cup":50})");
    SetCups(20);
    auto first = Board();
    ASSERT_TRUE(first);
    ASSERT_EQ(first->size(), 2u);
    EXPECT_EQ((*first)[0].PlayerName, "Rook");
    const std::int64_t stamped = LastFetch();
    EXPECT_EQ(stamped, now.ToUnixTimeSeconds());

    // A run won 40 cups: the saved board shows it at once, re-sorted, without a query.
    store->users["other"]["player_cup"] = 90;
    SetCups(60);
    now = Engine::DateTime::FromUnixTimeSeconds(stamped + 600);
    auto fresh = Board();
    EXPECT_EQ((*fresh)[0].PlayerId, profiles->PlayerData()->PlayerId);
    EXPECT_EQ((*fresh)[1].PlayerCup, 50);
    EXPECT_EQ(LastFetch(), stamped);

    now = Engine::DateTime::FromUnixTimeSeconds(stamped + 601);
    auto requeried = Board();
    EXPECT_EQ((*requeried)[0].PlayerCup, 90);
    EXPECT_EQ(LastFetch(), stamped + 601);
}

// A store that goes away mid-run: the board falls back to the saved one without being stamped,
// and the profile change made meanwhile reaches the store once it is back.
TEST_F(LeaderboardSystemTest, AStoreThatGoesAwayGivesTheSavedBoardAndLosesNoProfileChange) {
    StartOnline(store);
    ASSERT_NO_FATAL_FAILURE(SignInWithProfile());
    const std::string id = *profiles->PlayerData()->PlayerId;
    store->users["other"] = *Engine::ParseJson(R"({"player_id":"other","player_name":"Rook","player_cup":50})");
    SetCups(20);
    ASSERT_EQ(Board()->size(), 2u);
    const std::int64_t stamped = LastFetch();

    store->offline = true;
    EXPECT_TRUE(leagues->OnExpeditionCompleted(true, 3, 5)); // +5
    now = Engine::DateTime::FromUnixTimeSeconds(stamped + 700);
    auto offline = Board();
    ASSERT_TRUE(offline);
    ASSERT_EQ(offline->size(), 2u);
    EXPECT_EQ((*offline)[0].PlayerName, "Rook");
    EXPECT_EQ((*offline)[1].PlayerCup, 25);
    EXPECT_EQ(LastFetch(), stamped);
    EXPECT_TRUE(logs->Contains("CloudDatabaseProvider:GetPlayersInSameLeague: "));
    EXPECT_TRUE(logs->Contains("CloudDatabaseProvider:SavePlayerData: "));

    store->offline = false;
    StepSeconds(Quellor::Game::PlayerDataService::RetrySeconds);
    EXPECT_EQ(store->users.at(id)["player_cup"], 25);
    EXPECT_EQ(Board()->size(), 2u);
    EXPECT_EQ(LastFetch(), stamped + 700);
}

// 120 players in the embedded store of the data folder, the player among them: the board holds
// the 50 with the most cups, highest first, and the player's own row at its place.
TEST_F(LeaderboardSystemTest, ALeagueOfOneHundredTwentyPlayersOnTheEmbeddedStore) {
    auto sqlite = std::make_shared<Engine::SqliteDocumentStore>((DataDir() / "league.sqlite").string());
    StartOnline(sqlite);
    leagues->leaderboardData.leagueConfigs = {League("Open", 0, 1000)};
    ASSERT_NO_FATAL_FAILURE(SignInWithProfile());
    Engine::RandomStream random(seed);
    std::vector<std::pair<int, std::string>> all; // cups, id
    for (int i = 0; i < 119; ++i) {
        char id[29];
        std::snprintf(id, sizeof id, "seededplayer%016d", i);
        const Engine::GuestAccount account{id, "secret-of-seeded-player"};
        const int cups = random.Range(0, 1000);
        PlayerData data{std::string(id), "Seed " + std::to_string(i), cups, std::nullopt};
        auto registered = sqlite->RegisterPlayer(account);
        ASSERT_TRUE(WaitFor([&] { return registered.IsCompleted(); }));
        ASSERT_TRUE(registered.Result().Ok()) << registered.Result().error;
        auto written = sqlite->MergeWrite(account, "users", id, Quellor::Game::PlayerDataDocument::ToFields(data));
        ASSERT_TRUE(WaitFor([&] { return written.IsCompleted(); }));
        ASSERT_TRUE(written.Result().Ok()) << written.Result().error;
        all.push_back({cups, id});
    }
    const std::string own = *profiles->PlayerData()->PlayerId;
    profiles->UpdatePlayerCups(640);
    StepSeconds(1);
    all.push_back({640, own});
    std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });

    auto board = Board();
    ASSERT_TRUE(board);
    const auto ownPlace = std::find_if(all.begin(), all.end(), [&](const auto& row) { return row.second == own; }) - all.begin();
    ASSERT_EQ(board->size(), ownPlace < 50 ? 50u : 51u);
    for (std::size_t i = 0; i + 1 < board->size(); ++i) EXPECT_GE((*board)[i].PlayerCup, (*board)[i + 1].PlayerCup);
    for (std::size_t i = 0; i < 50 && i < static_cast<std::size_t>(ownPlace); ++i)
        EXPECT_EQ((*board)[i].PlayerCup, all[i].first) << i;
    const auto boardPlace = std::find_if(board->begin(), board->end(), [&](const PlayerData& row) { return row.PlayerId == own; });
    ASSERT_NE(boardPlace, board->end());
    EXPECT_EQ(boardPlace->PlayerCup, 640);
    if (ownPlace < 50) {
        EXPECT_EQ(boardPlace - board->begin(), ownPlace);
    }
}

TEST_F(LeaderboardSystemTest, TheSavedBoardSurvivesARestart) {
    StartOnline(store);
    ASSERT_NO_FATAL_FAILURE(SignInWithProfile());
    ASSERT_EQ(Board()->size(), 1u);
    const std::int64_t stamped = LastFetch();
    StepFrames(5);
    RestartGame();
    StartOnline(store);
    EXPECT_EQ(LastFetch(), stamped);
    ASSERT_EQ(leagues->GetData().leaguePlayers.size(), 1u);
}

} // namespace
