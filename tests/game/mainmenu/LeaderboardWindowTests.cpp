// The league board as a player opens it: 120 players and the player in the middle of them, scrolled
// to the player's own row; rows never doubled by a second profile fetch; other players' names
// shown as typed; a board still loading abandoned when the window goes.
#include <set>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/game/mainmenu/LeagueHarness.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace Quellor::Game;

class LeaderboardWindowTests : public MainMenuTests::LeagueHarness<TestSupport::EngineFixture> {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(StartLeagues());
    }

    LeaderboardWindow* OpenBoard() {
        auto* window = Windows()->Create<LeaderboardWindow>(LeaderboardWindow::WindowId);
        if (window != nullptr) window->Show();
        return window;
    }
};

TEST_F(LeaderboardWindowTests, TheBoardScrollsToThePlayersOwnRowInTheMiddleOfTheList) {
    LeaderboardWindow* window = OpenBoard();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(WaitFor([&] { return window->AllPlayers().size() == SeededPlayers + 1; }));
    StepSeconds(2.0); // the scroll to the own row and its pulse
    LeaguePlayerUIItem* own = window->CurrentLeaguePlayerItem();
    ASSERT_NE(own, nullptr);
    ASSERT_GT(ownRank, 20) << "the seed puts the player below the first screen";
    EXPECT_EQ(own->indexText->text(), std::to_string(ownRank));
    EXPECT_EQ(own->playerCup->text(), std::to_string(OwnCups));
    EXPECT_EQ(own->playerName->text(), *profiles->PlayerData()->PlayerName);
    EXPECT_EQ(own->background->color(), own->playerColor);
    EXPECT_EQ(window->leagueTitle->text(), "Meadow League");

    // The row is where the player can see it: inside the board's viewport, near its middle.
    const Engine::Rect view = window->playersScrollRect->viewport->ScreenRect();
    const Engine::Rect row = Engine::RectTransform::Of(own->gameObject())->ScreenRect();
    EXPECT_TRUE(view.Contains(row.min()) && view.Contains(row.max()));
    EXPECT_NEAR(row.center().y, view.center().y, view.height / 4);

    // Ranks 1 to 3 take their tints; the others stay white.
    const auto& rows = window->AllPlayers();
    EXPECT_EQ(rows[0]->background->color(), rows[0]->firstPlaceColor);
    EXPECT_EQ(rows[1]->background->color(), rows[1]->secondPlaceColor);
    EXPECT_EQ(rows[2]->background->color(), rows[2]->thirdPlaceColor);
    EXPECT_EQ(rows[3]->background->color(), Engine::Color::White());
    for (std::size_t i = 0; i + 1 < rows.size(); ++i)
        EXPECT_GE(std::stoi(rows[i]->playerCup->text()), std::stoi(rows[i + 1]->playerCup->text()));
}

TEST_F(LeaderboardWindowTests, OtherPlayersNamesAreShownAsTypedNotAsMarkup) {
    LeaderboardWindow* window = OpenBoard();
    ASSERT_TRUE(WaitFor([&] { return window->AllPlayers().size() == SeededPlayers + 1; }));
    const LeaguePlayerUIItem* marked = nullptr;
    for (const auto& row : window->AllPlayers())
        if (row->PlayerData().PlayerName == MarkupName) marked = row.Get();
    ASSERT_NE(marked, nullptr);
    EXPECT_EQ(marked->playerName->text(), MarkupName);
    EXPECT_FALSE(marked->playerName->supportRichText());
}

TEST_F(LeaderboardWindowTests, ASecondProfileFetchRebuildsTheBoardWithoutDoublingARow) {
    LeaderboardWindow* window = OpenBoard();
    ASSERT_TRUE(WaitFor([&] { return window->AllPlayers().size() == SeededPlayers + 1; }));
    profiles->OnPlayerDataFetched.Raise(*profiles->PlayerData());
    profiles->OnPlayerDataFetched.Raise(*profiles->PlayerData());
    ASSERT_TRUE(WaitFor([&] { return window->AllPlayers().size() == SeededPlayers + 1; }));
    StepFrames(5);
    EXPECT_EQ(window->AllPlayers().size(), SeededPlayers + 1u);
    EXPECT_EQ(ShownRows().size(), SeededPlayers + 1u) << "no row left over from the first build";
    std::set<std::string> ids;
    for (const LeaguePlayerUIItem* row : ShownRows()) EXPECT_TRUE(ids.insert(*row->PlayerData().PlayerId).second);
}

TEST_F(LeaderboardWindowTests, ABoardStillLoadingIsAbandonedWhenTheWindowClosesOrIsDestroyed) {
    const Engine::Handle<LeaderboardWindow> closed(OpenBoard());
    ASSERT_NE(closed.Get(), nullptr);
    closed->Close(); // before the store has answered
    StepFrames(6);   // the store has answered; the window is still fading out
    ASSERT_NE(closed.Get(), nullptr) << "still fading out";
    EXPECT_TRUE(ShownRows().empty());
    StepSeconds(1.0);
    EXPECT_TRUE(ShownRows().empty());

    LeaderboardWindow* destroyed = OpenBoard();
    ASSERT_NE(destroyed, nullptr);
    Engine::Destroy(&destroyed->gameObject());
    StepSeconds(1.0);
    EXPECT_TRUE(ShownRows().empty());
    EXPECT_EQ(logs->Count(Engine::LogLevel::Error), 0);
}

} // namespace
