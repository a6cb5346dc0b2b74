// Renders the league board at 540x960, scrolled to the player's row among 120 players, and checks
// what a player reads: the title and every row inside the board's view uncut, legible and apart.
#include <gtest/gtest.h>

#include "tests/engine/sdl/SdlFixture.h"
#include "game/mainmenu/LeaguesInfoWindow.h"
#include "game/mainmenu/LeagueUIItem.h"
#include "tests/game/mainmenu/LeagueHarness.h"

namespace {

using namespace Quellor::Game;

// Every text on the screen, uncut, legible and apart from the others.
void ExpectReadable(const std::vector<const Engine::Text*>& texts) {
    for (const Engine::Text* text : texts) {
        SCOPED_TRACE(text->gameObject().name + ": " + text->text());
        const Engine::Rect r = text->rectTransform()->ScreenRect();
        // The rects are axis-aligned, so two opposite corners inside the 540x960 screen put the
        // whole text inside.
        EXPECT_TRUE(Engine::Rect(0, 0, 540, 960).Contains(r.min()) && Engine::Rect(0, 0, 540, 960).Contains(r.max()));
        const Engine::TextLayout& layout = text->GetLayout();
        EXPECT_FALSE(layout.truncated) << "nothing cut off";
        // One pixel of slack on each axis: a box 200 wide accepts a layout of 201 but not 202.
        EXPECT_LE(layout.width, r.width + 1.0f) << "no line past the side";
        EXPECT_LE(layout.height, r.height + 1.0f);
        EXPECT_GE(text->resolvedFontSize(), 14) << "legible";
    }
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const Engine::Rect a = texts[i]->rectTransform()->ScreenRect(), b = texts[j]->rectTransform()->ScreenRect();
            // Strict comparisons let neighbours share an edge: with a at 10 to 50 and b at 50 to
            // 90, b.xMin() < a.xMax() is false, so they count as apart. All four must hold,
            // because texts side by side on one row overlap in y without touching.
            const bool overlap = a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
            EXPECT_FALSE(overlap) << texts[i]->gameObject().name << " overlaps " << texts[j]->gameObject().name;
        }
}

class LeaderboardWindowScreenshotTest : public MainMenuTests::LeagueHarness<SdlTests::SdlFixture> {
protected:
    LeaderboardWindowScreenshotTest() { buildScene = false; }
    void SetUp() override {
        SdlFixture::SetUp();
        Attach();
        // A fatal assertion inside StartLeagues() only returns from that function; the macro
        // passes the failure on, so SetUp() stops and the test body is skipped.
        ASSERT_NO_FATAL_FAILURE(StartLeagues());
    }
};

TEST_F(LeaderboardWindowScreenshotTest, TheBoardReadsAtPhoneSize) {
    auto* window = Windows()->Create<LeaderboardWindow>(LeaderboardWindow::WindowId);
    ASSERT_NE(window, nullptr);
    window->Show();
    // 120 seeded players and the signed-in one make 121 rows; a shot taken sooner could catch a
    // board still filling.
    ASSERT_TRUE(WaitFor([&] { return window->AllPlayers().size() == SeededPlayers + 1; }));
    StepSeconds(2.0);
    Engine::PngImage shot = Shoot("league_window.png");
    EXPECT_EQ(shot.width, 540);

    const Engine::Rect view = window->playersScrollRect->viewport->ScreenRect();
    std::vector<const Engine::Text*> texts;
    for (const Engine::Text* text : window->gameObject().GetComponentsInChildren<Engine::Text>()) {
        if (!text->isActiveAndEnabled() || text->text().empty()) continue;
        const Engine::Rect r = text->rectTransform()->ScreenRect();
        // Only texts of the list are dropped for lying outside the view. The title and the other
        // fixed texts are kept wherever they are, so one pushed off the screen still fails.
        const bool inList = text->transform().IsChildOf(window->leaguePlayersParent->transform());
        // Rows scrolled out of the view are not seen; a row cut by the view's edge is clipped.
        if (inList && !(view.Contains(r.min()) && view.Contains(r.max()))) continue;
        texts.push_back(text);
    }
    // ExpectReadable() passes on an empty list, so this floor keeps a blank board from counting as
    // readable.
    ASSERT_GE(texts.size(), 20u);
    ExpectReadable(texts);
}

TEST_F(LeaderboardWindowScreenshotTest, TheLeagueListReadsAtPhoneSize) {
    LeaderboardLeagueConfig league;
    league.leagueIcon = "feature_leagues";
    auto& configs = leagues->leaderboardData.leagueConfigs;
    // Drops the single league StartLeagues() put in, so the list holds just the seven below.
    configs.clear();
    const std::vector<std::pair<std::string, int>> names{{"Meadow League", 0},    {"Bronze", 100},
                                                         {"Silver", 300},         {"Gold", 600},
                                                         {"Crystal Peaks", 1000}, {"Grand Champions League", 2000},
                                                         {"Legends", 5000}};
    for (std::size_t i = 0; i < names.size(); ++i) {
        league.leagueName = names[i].first;
        league.minCup = names[i].second;
        // Each league ends where the next begins, so Bronze runs from 100 to 300; the last has no
        // successor and ends at 100000.
        league.maxCup = i + 1 < names.size() ? names[i + 1].second : 100000;
        configs.push_back(league);
    }
    Windows()->Create<LeaderboardWindow>(LeaderboardWindow::WindowId)->Show();
    StepSeconds(1.0);
    auto* window = Windows()->Create<LeaguesInfoWindow>(LeaguesInfoWindow::WindowId);
    ASSERT_NE(window, nullptr);
    window->Show();
    StepSeconds(1.0);
    Shoot("leagues_info_window.png");
    ASSERT_EQ(window->AllLeagues().size(), names.size());
    std::vector<const Engine::Text*> texts;
    // Searches under the list window only: the board opened before it has texts of its own, which
    // could be reported as overlaps.
    for (const Engine::Text* text : window->gameObject().GetComponentsInChildren<Engine::Text>())
        if (text->isActiveAndEnabled() && !text->text().empty()) texts.push_back(text);
    ASSERT_EQ(texts.size(), names.size() + 2) << "the title, every league and the close label";
    ExpectReadable(texts);
}

} // namespace
