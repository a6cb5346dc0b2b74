// The league board as a player opens it: 120 players and the player in the middle of them, scrolled
// to the player's own row; rows never doubled by a second profile fetch; other players' names
// shown as typed; a board still loading abandoned when the window goes.
#include <set>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "game/mainmenu/MenuLeadeboardButton.h"
#include "game/mainmenu/MenuWidgets.h"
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

    // The league tab as the menu builds it, with its rank badge and its label.
    MenuLeadeboardButton& MakeButton() {
        Engine::GameObject& canvas = Engine::GameObject::Create<Engine::RectTransform>("Canvas");
        canvas.AddComponent<Engine::Canvas>();
        Engine::GameObject& go =
            MenuWidgets::Button("LeagueTab", canvas.transform(), {0.5f, 0.5f}, {0, 0}, {86, 92}, "tab_passive");
        auto& button = go.AddComponent<MenuLeadeboardButton>();
        button.leagueText = &MenuWidgets::Label("Label", go.transform(), {0.5f, 0}, {0, 16}, {86, 26}, "Leagues", 18);
        auto& rank = MenuWidgets::Rect("OwnRank", go.transform(), {0, 1}, {22, -13}, {38, 20});
        auto& row = rank.gameObject().AddComponent<LeaguePlayerUIItem>();
        row.indexText = &MenuWidgets::Label("Rank", rank, {0.5f, 0.5f}, {0, 0}, {38, 20}, "", 16);
        button.leaguePlayerUI = &row;
        rank.gameObject().SetActive(false);
        return button;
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

TEST_F(LeaderboardWindowTests, TheLeagueTabNamesTheLeagueAndShowsThePlayersRank) {
    MenuLeadeboardButton& button = MakeButton();
    ASSERT_TRUE(WaitFor([&] { return button.LeaguePlayerUIItem()->gameObject().activeSelf(); }));
    EXPECT_EQ(button.LeaguePlayerUIItem()->indexText->text(), std::to_string(ownRank));
    EXPECT_EQ(button.leagueText->text(), "Meadow League");
}

TEST_F(LeaderboardWindowTests, ALeagueTabDestroyedOrReloadedWhileTheBoardLoadsLeavesNothingBehind) {
    MenuLeadeboardButton& reloaded = MakeButton();
    StepFrames(1);                                                // started: the first load waits for the store
    profiles->OnPlayerDataUpdated.Raise(*profiles->PlayerData()); // a second load replaces it
    ASSERT_TRUE(WaitFor([&] { return reloaded.LeaguePlayerUIItem()->gameObject().activeSelf(); }));
    EXPECT_EQ(reloaded.LeaguePlayerUIItem()->indexText->text(), std::to_string(ownRank));

    leagues->GetData().lastFetchTime = 0; // stale: the next load queries the store again
    MenuLeadeboardButton& destroyed = MakeButton();
    StepFrames(1);
    Engine::Destroy(&destroyed.gameObject());
    StepSeconds(1.0);
    EXPECT_EQ(logs->Count(Engine::LogLevel::Error), 0);
    EXPECT_EQ(logs->Count("HANDLED"), 0);
}

} // namespace
