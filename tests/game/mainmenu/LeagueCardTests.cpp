// The main screen's league card as a player sees it: the league's name and the player's own board
// row once the board has loaded, the loader gone; a tap on it opens the league board.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "game/mainmenu/BuildLeagueCard.h"
#include "game/mainmenu/MenuLeadeboardButton.h"
#include "tests/game/mainmenu/LeagueHarness.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TouchDriver.h"

namespace {

using namespace Quellor::Game;

// Builds the card on a bare canvas over the seeded league and follows it from loading to loaded,
// then on to a tap. The board loads over later frames, so the card's texts are read only after its
// own row has become active, and the tap needs the input that SetUp() starts last. One test
// destroys the card while it is loading, to check that a load outliving its card leaves no row and
// logs no error.
class LeagueCardTests : public MainMenuTests::LeagueHarness<TestSupport::EngineFixture> {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(StartLeagues());
        StartInput();
    }

    MenuLeadeboardButton& MakeCard() {
        Engine::GameObject& canvas = Engine::GameObject::Create<Engine::RectTransform>("Canvas");
        canvas.AddComponent<Engine::Canvas>();
        return BuildLeagueCard(canvas.transform(), nullptr);
    }

    TestSupport::TouchDriver finger{source, [this](int frames) { StepFrames(frames); }};
};

TEST_F(LeagueCardTests, TheCardShowsTheLeagueAndThePlayersOwnRowAndOpensTheBoard) {
    MenuLeadeboardButton& card = MakeCard();
    LeaguePlayerUIItem* row = card.LeaguePlayerUIItem();
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(WaitFor([&] { return row->gameObject().activeSelf(); }));
    EXPECT_EQ(card.leagueText->text(), "Meadow League");
    // ownRank was counted while seeding: 1 plus the number of players with more than 500 cups.
    EXPECT_EQ(row->indexText->text(), std::to_string(ownRank));
    EXPECT_EQ(row->playerName->text(), *profiles->PlayerData()->PlayerName);
    EXPECT_FALSE(row->playerName->supportRichText());
    EXPECT_EQ(row->playerCup->text(), std::to_string(OwnCups));
    EXPECT_FALSE(card.animatedLoader->activeSelf());
    EXPECT_FALSE(card.loadFailText->gameObject().activeSelf());

    finger.Tap(*Engine::RectTransform::Of(card.gameObject()));
    StepFrames(30);
    auto* board = Engine::FindObjectOfType<LeaderboardWindow>();
    ASSERT_NE(board, nullptr) << "the tap opens the league board";
    EXPECT_TRUE(WaitFor([&] { return board->AllPlayers().size() == SeededPlayers + 1; }));
}

TEST_F(LeagueCardTests, ACardDestroyedWhileTheBoardLoadsLeavesNothingBehind) {
    MenuLeadeboardButton& card = MakeCard();
    // No frame has been stepped since the card was built, so the loader has to be on from the
    // build itself.
    EXPECT_TRUE(card.animatedLoader->activeSelf()) << "loading";
    Engine::Destroy(&card.gameObject());
    // Steps on past the store's answer, which now finds its card gone.
    StepSeconds(1.0);
    EXPECT_TRUE(ShownRows().empty());
    EXPECT_EQ(logs->Count(Engine::LogLevel::Error), 0);
}

} // namespace
