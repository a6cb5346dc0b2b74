// The league list as a player reaches it: the info button of the league board opens it, it lists
// every league with its cups in order, and closing and opening again shows each league once.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/mainmenu/LeagueUIItem.h"
#include "game/mainmenu/LeaguesInfoWindow.h"
#include "tests/game/mainmenu/LeagueHarness.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TouchDriver.h"

namespace {

using namespace Quellor::Game;

// Reaches the league list by touch: OpenFromBoard() opens the league board once, keeps it, and
// taps its info button on each call. The rows' texts are compared with the leagues that SetUp()
// writes into the leaderboard data, and scene-wide searches count windows and rows to catch
// doubled or left-over ones. The configs have to be set after StartLeagues(), which fills in a
// league of its own.
class LeaguesInfoWindowTests : public MainMenuTests::LeagueHarness<TestSupport::EngineFixture> {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(StartLeagues());
        leagues->leaderboardData.leagueConfigs = {League("Meadow League", 0, 100), League("Gold", 100, 300),
                                                  League("Crystal Peaks", 300, 100000)};
        StartInput();
    }

    static LeaderboardLeagueConfig League(std::string name, int minCup, int maxCup) {
        LeaderboardLeagueConfig config;
        config.leagueName = std::move(name);
        config.leagueIcon = "feature_leagues";
        config.minCup = minCup;
        config.maxCup = maxCup;
        return config;
    }

    // Opens the board and taps its info button.
    LeaguesInfoWindow* OpenFromBoard() {
        // The board is kept from the first call, so reopening the list goes through the same
        // board's button.
        if (board == nullptr) board = Open<LeaderboardWindow>(LeaderboardWindow::WindowId);
        // Null tells the caller that the board or its button was missing; the tests assert on it.
        if (board == nullptr || !finger.TapLabelled("i")) return nullptr;
        StepFrames(30);
        return Engine::FindObjectOfType<LeaguesInfoWindow>();
    }

    static std::vector<std::string> RowTexts(const LeaguesInfoWindow& window) {
        std::vector<std::string> texts;
        for (const auto& row : window.AllLeagues()) texts.push_back(row->leagueName->text());
        return texts;
    }

    LeaderboardWindow* board = nullptr;
    TestSupport::TouchDriver finger{source, [this](int frames) { StepFrames(frames); }};
};

TEST_F(LeaguesInfoWindowTests, TheBoardsInfoButtonListsEveryLeagueWithItsCupsInOrder) {
    LeaguesInfoWindow* window = OpenFromBoard();
    ASSERT_NE(window, nullptr);
    const std::vector<std::string> expected{"Meadow League (0, 100)", "Gold (100, 300)", "Crystal Peaks (300, 100000)"};
    EXPECT_EQ(RowTexts(*window), expected);
    const auto& rows = window->AllLeagues();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_TRUE(rows[i]->gameObject().activeInHierarchy());
        // An index equal to i also means that nothing else sits before the rows under their
        // parent.
        EXPECT_EQ(rows[i]->transform().GetSiblingIndex(), static_cast<int>(i)) << "listed top to bottom";
        EXPECT_EQ(rows[i]->leagueIcon->sprite(), "feature_leagues");
    }

    // A second tap while it is open opens no second list.
    ASSERT_TRUE(finger.TapLabelled("i"));
    StepFrames(30);
    EXPECT_EQ(Engine::FindObjectsOfType<LeaguesInfoWindow>().size(), 1u);
    // Three rows in the whole scene: a second list would have made it six.
    EXPECT_EQ(Engine::FindObjectsOfType<LeagueUIItem>().size(), 3u);
}

TEST_F(LeaguesInfoWindowTests, ClosingReturnsTheRowsAndReopeningListsEachLeagueOnce) {
    LeaguesInfoWindow* window = OpenFromBoard();
    ASSERT_NE(window, nullptr);
    Engine::Transform* close = window->transform().Find("Panel/CloseButton");
    ASSERT_NE(close, nullptr);
    // The window may be destroyed during the second that follows; the handle then reads null,
    // where a raw pointer would dangle.
    const Engine::Handle<LeaguesInfoWindow> closed(window);
    finger.Tap(*Engine::RectTransform::Of(close->gameObject()));
    StepSeconds(1.0);
    EXPECT_TRUE(closed.Get() == nullptr || closed->AllLeagues().empty());
    EXPECT_TRUE(Engine::FindObjectsOfType<LeagueUIItem>().empty()) << "every row back in the pool";

    // Takes out Crystal Peaks, so the reopened list has to be built from the current leagues: rows
    // kept from the first opening would still show three.
    leagues->leaderboardData.leagueConfigs.pop_back();
    window = OpenFromBoard();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(RowTexts(*window), (std::vector<std::string>{"Meadow League (0, 100)", "Gold (100, 300)"}));
    EXPECT_EQ(Engine::FindObjectsOfType<LeagueUIItem>().size(), 2u);
    EXPECT_EQ(logs->Count(Engine::LogLevel::Error), 0);
}

} // namespace
