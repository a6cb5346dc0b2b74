/*
 * Builds one button whose lower strip serves three states: the player's row, a loading label and a
 * failure text lie at the same height. Only the loader starts visible, and the
 * MenuLeadeboardButton gets a pointer to each of the three so that it can switch between them.
 */
#include "game/mainmenu/BuildLeagueCard.h"

#include "engine/core/GameObject.h"
#include "game/mainmenu/LeaderboardWindow.h"
#include "game/mainmenu/LeaguePlayerUIItem.h"
#include "game/mainmenu/MenuLeadeboardButton.h"
#include "game/mainmenu/MenuWidgets.h"

namespace Quellor::Game {

namespace {

using namespace MenuWidgets;

constexpr float CardWidth = 480;
// Centred on CardY the card covers 219 to 297, which leaves 11 above the badge and 9 below the
// history.
constexpr float CardHeight = 78;
// Between the top of the play button's run badge (208) and the history's bottom (306).
constexpr float CardY = 258;
const Engine::Color CardColor{0.16f, 0.19f, 0.28f, 1};
const Engine::Color NameColor{1.0f, 0.85f, 0.35f, 1};

// Keeps a long text on one line: with wrapping off, the font shrinks from maxSize down to 14.
void ShrinkToFit(Engine::Text& text, float maxSize) {
    text.SetWordWrap(false);
    text.SetEnableAutoSizing(true);
    text.SetFontSizeMin(14);
    text.SetFontSizeMax(maxSize);
}

} // namespace

MenuLeadeboardButton& BuildLeagueCard(Engine::Transform& mainScreen, const FeatureConfig* feature) {
    Engine::GameObject& go =
        MenuWidgets::Button("LeagueCard", mainScreen, {0.5f, 0}, {0, CardY}, {CardWidth, CardHeight}, "rounded", CardColor);
    auto& card = go.AddComponent<MenuLeadeboardButton>();
    card.buttonId = "league_card";
    card.windowId = LeaderboardWindow::WindowId;
    card.featureConfig = feature;
    Engine::Transform& t = go.transform();

    card.arenaIcon = &Picture("ArenaIcon", t, {0, 0.5f}, {42, 0}, {60, 60}, "feature_leagues");
    // Centred at 266 with a width of 380, it runs from 76 to 456, just right of the icon that ends
    // at 72.
    Engine::Text& league = Label("LeagueName", t, {0, 1}, {266, -19}, {380, 28}, "Leagues", 22, Engine::TextAnchor::MiddleLeft);
    league.SetColor(NameColor);
    league.SetFontStyle(Engine::FontStyle::Bold);
    ShrinkToFit(league, 22);
    card.leagueText = &league;

    // The player's own board row: rank, icon, name (as typed) and cups.
    auto& rowRect = Rect("OwnRow", t, {0, 0}, {266, 24}, {380, 36});
    auto& row = rowRect.gameObject().AddComponent<LeaguePlayerUIItem>();
    Engine::Transform& r = rowRect;
    // Columns across the 380 of the row: rank 0 to 44, icon 47 to 77, name 82 to 258, cups 260 to
    // 380.
    row.indexText = &Label("Rank", r, {0, 0.5f}, {22, 0}, {44, 32}, "", 20, Engine::TextAnchor::MiddleLeft);
    row.playerIcon = &Picture("Icon", r, {0, 0.5f}, {62, 0}, {30, 30}, "player_icon_default");
    Engine::Text& name = Label("Name", r, {0, 0.5f}, {170, 0}, {176, 32}, "", 20, Engine::TextAnchor::MiddleLeft);
    ShrinkToFit(name, 20);
    // A name is typed by a player, so markup in it is shown as plain characters instead of being
    // applied.
    name.SetSupportRichText(false);
    row.playerName = &name;
    auto& cups = Rect("Cups", r, {1, 0.5f}, {-60, 0}, {120, 32});
    Picture("CupIcon", cups, {0, 0.5f}, {14, 0}, {24, 24}, "icon_cup");
    row.playerCup = &Label("Count", cups, {1, 0.5f}, {-45, 0}, {90, 32}, "0", 20, Engine::TextAnchor::MiddleRight);
    rowRect.gameObject().SetActive(false);
    card.leaguePlayerUI = &row;

    card.animatedLoader = &Label("Loader", t, {0, 0}, {266, 24}, {380, 32}, "Loading...", 18).gameObject();
    // The locked card's text is long: it takes the card's width below the name.
    Engine::Text& fail = Label("LoadFail", t, {0, 0}, {272, 24}, {404, 32}, "", 15);
    fail.gameObject().SetActive(false);
    card.loadFailText = &fail;
    return card;
}

} // namespace Quellor::Game
