/*
 * Builds the object trees of two windows, the league board and the list of leagues, and of the row
 * each one repeats. Each builder creates a root, adds its component and stores the children the
 * component later writes to in its handles. RegisterAll ties the builders to template names, and
 * the windows look up their row templates by those same names. Texts and sprites set here are
 * placeholders where the components fill them in later.
 */
#include "game/mainmenu/LeaguePrefabs.h"

#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/mainmenu/LeaderboardWindow.h"
#include "game/mainmenu/LeaguePlayerUIItem.h"
#include "game/mainmenu/LeagueUIItem.h"
#include "game/mainmenu/LeaguesInfoWindow.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "BaseScripts/Runtime/WindowService/IWindowService.h"
#include "game/mainmenu/MenuWidgets.h"
#include "game/menu/BaseButton.h"

namespace Quellor::Game {

namespace {

using namespace MenuWidgets;
using Engine::GameObject;

// Fits the 490-wide panels with 25 to spare on each side.
constexpr float RowWidth = 440;
constexpr float RowHeight = 64;
const Engine::Color PanelColor{0.16f, 0.19f, 0.28f, 1};
// Nearly opaque: it covers the whole root and darkens the screen behind the panel.
const Engine::Color DimColor{0.02f, 0.03f, 0.06f, 0.9f};
// Rows are light (white, gold, silver, bronze, green): their text is dark.
const Engine::Color RowTextColor{0.1f, 0.11f, 0.16f, 1};

// Builds a player's row. Children are placed by their centres from the left or right edge: the
// rank spans 6 to 62, the icon 68 to 116, and the name starts at 124.
GameObject& BuildRow(Engine::Transform* parent) {
    auto& go = GameObject::Create<Engine::RectTransform>(LeaguePrefabs::LeaguePlayerRowTemplate, parent);
    Engine::RectTransform& rect = *Engine::RectTransform::Of(go);
    rect.SetSizeDelta({RowWidth, RowHeight});
    auto& element = go.AddComponent<Engine::LayoutElement>();
    // The list's layout group goes by preferred sizes, so the size set on the rect is repeated
    // here.
    element.SetPreferredWidth(RowWidth);
    element.SetPreferredHeight(RowHeight);
    auto& row = go.AddComponent<LeaguePlayerUIItem>();
    Engine::Transform& t = go.transform();
    row.background = &Picture("Background", t, {0.5f, 0.5f}, {0, 0}, {RowWidth, RowHeight}, "rounded");
    row.indexText = &Label("Rank", t, {0, 0.5f}, {34, 0}, {56, 44}, "1", 26);
    row.indexText->SetColor(RowTextColor);
    row.indexText->SetFontStyle(Engine::FontStyle::Bold);
    // The same sprite LeaguePlayerUIItem falls back to when a player has no known icon.
    row.playerIcon = &Picture("Icon", t, {0, 0.5f}, {92, 0}, {48, 48}, "player_icon_default");
    // Long names shrink to fit beside the cups.
    Engine::Text& name = Label("Name", t, {0, 0.5f}, {241, 0}, {234, 44}, "", 24, Engine::TextAnchor::MiddleLeft);
    name.SetColor(RowTextColor);
    // The font size moves between 14 and 24 to suit the name's length.
    name.SetEnableAutoSizing(true);
    name.SetFontSizeMin(14);
    name.SetFontSizeMax(24);
    name.SetSupportRichText(false);
    row.playerName = &name;
    // Icon and number share a parent of their own because UpdateCup scales the text's parent: both
    // pulse together while the rest of the row stays still.
    auto& cups = Rect("Cups", t, {1, 0.5f}, {-50, 0}, {92, 44});
    Picture("CupIcon", cups, {0, 0.5f}, {14, 0}, {28, 28}, "icon_cup");
    row.playerCup = &Label("Count", cups, {1, 0.5f}, {-30, 0}, {60, 40}, "0", 24, Engine::TextAnchor::MiddleRight);
    row.playerCup->SetColor(RowTextColor);
    return go;
}

// Opens the list of leagues unless it is already open, so repeated taps don't stack windows.
// Without a window service, or when creation fails, nothing happens.
void OpenLeaguesInfo() {
    auto* windows = Tovane::BaseServices::TovaneServices::WindowService();
    if (windows == nullptr) return;
    // Needed only as the output argument of the call below.
    Tovane::BaseServices::Windows::Window* open = nullptr;
    if (windows->IsWindowOpen(LeaguesInfoWindow::WindowId, open)) return;
    if (auto* window = windows->Create(LeaguesInfoWindow::WindowId, nullptr, false)) window->Show();
}

// Builds a league's row in the same size as a player's row. The background isn't kept in a handle,
// as the row has no use for it later.
GameObject& BuildLeagueRow(Engine::Transform* parent) {
    auto& go = GameObject::Create<Engine::RectTransform>(LeaguePrefabs::LeagueRowTemplate, parent);
    Engine::RectTransform::Of(go)->SetSizeDelta({RowWidth, RowHeight});
    auto& element = go.AddComponent<Engine::LayoutElement>();
    element.SetPreferredWidth(RowWidth);
    element.SetPreferredHeight(RowHeight);
    auto& row = go.AddComponent<LeagueUIItem>();
    Engine::Transform& t = go.transform();
    Picture("Background", t, {0.5f, 0.5f}, {0, 0}, {RowWidth, RowHeight}, "rounded");
    row.leagueIcon = &Picture("Icon", t, {0, 0.5f}, {40, 0}, {48, 48}, "feature_leagues");
    // A long name with its range shrinks onto the row.
    Engine::Text& name = Label("Name", t, {0, 0.5f}, {250, 0}, {350, 44}, "", 24, Engine::TextAnchor::MiddleLeft);
    name.SetColor(RowTextColor);
    // With wrapping off, a long text must shrink to fit; otherwise it could break onto a second
    // line at full size.
    name.SetWordWrap(false);
    name.SetEnableAutoSizing(true);
    name.SetFontSizeMin(14);
    name.SetFontSizeMax(24);
    row.leagueName = &name;
    return go;
}

// Builds the list of leagues: a dimmed full-screen root, a panel with a title, a scrolling list
// and a close button.
GameObject& BuildInfoWindow(Engine::Transform* parent) {
    auto& root = GameObject::Create<Engine::RectTransform>(LeaguePrefabs::LeaguesInfoWindowTemplate, parent);
    Engine::RectTransform& rootRect = *Engine::RectTransform::Of(root);
    // Anchors at opposite corners with a zero size delta make the root exactly as large as its
    // parent, whatever the screen size.
    rootRect.SetAnchors({0, 0}, {1, 1});
    rootRect.SetSizeDelta({0, 0});
    root.AddComponent<Engine::CanvasGroup>();
    root.AddComponent<Engine::Image>().SetColor(DimColor);
    auto& window = root.AddComponent<LeaguesInfoWindow>();

    Engine::Image& panel = Picture("Panel", root.transform(), {0.5f, 0.5f}, {0, 0}, {490, 760}, "rounded", PanelColor);
    Engine::Transform& p = panel.transform();
    Label("Title", p, {0.5f, 1}, {0, -52}, {400, 56}, "Leagues", 34).SetFontStyle(Engine::FontStyle::Bold);

    // The larger insets, 110 and 100, keep the list clear of the title and the close button.
    auto& viewport = Fill("LeaguesViewport", p, {20, 110}, {20, 100});
    Engine::RectTransform& content = *VerticalScrollList("LeaguesContent", viewport, 6, {0, 0, 6, 6}, 0.5f).content;
    // Rows must go under the scroll view's content, not its viewport, in order to move with it.
    window.leaguesParent = &content;
    window.leagueUIItemTemplate = Engine::Prefabs::Find(LeaguePrefabs::LeagueRowTemplate);

    GameObject& close = MenuWidgets::Button("CloseButton", p, {0.5f, 0}, {0, 52}, {200, 70}, "rounded", {0.3f, 0.45f, 0.75f, 1});
    close.AddComponent<BaseButton>().buttonId = "leagues_info_close_button";
    Label("Label", close.transform(), {0.5f, 0.5f}, {0, 0}, {180, 60}, "Close", 28);
    // The listener holds a handle, so a click that comes when the window is gone does nothing.
    const Engine::Handle<LeaguesInfoWindow> handle(&window);
    close.GetComponent<Engine::Button>()->onClick.AddListener(window, [handle] {
        if (LeaguesInfoWindow* w = handle.Get()) w->Close();
    });
    return root;
}

// Builds the league board. It follows the same plan as the info window, with a taller panel and a
// header that also holds the league's icon and the button to the list of leagues.
GameObject& BuildWindow(Engine::Transform* parent) {
    auto& root = GameObject::Create<Engine::RectTransform>(LeaguePrefabs::LeaderboardWindowTemplate, parent);
    Engine::RectTransform& rootRect = *Engine::RectTransform::Of(root);
    rootRect.SetAnchors({0, 0}, {1, 1});
    rootRect.SetSizeDelta({0, 0});
    root.AddComponent<Engine::CanvasGroup>();
    root.AddComponent<Engine::Image>().SetColor(DimColor);
    auto& window = root.AddComponent<LeaderboardWindow>();

    Engine::Image& panel = Picture("Panel", root.transform(), {0.5f, 0.5f}, {0, 0}, {490, 820}, "rounded", PanelColor);
    Engine::Transform& p = panel.transform();
    // The header is laid out from the panel's middle: the icon spans -180 to -120, the title -105
    // to 165 and the info button 172 to 228, inside a half width of 245.
    window.leagueIcon = &Picture("LeagueIcon", p, {0.5f, 1}, {-150, -52}, {60, 60}, "feature_leagues");
    window.leagueTitle =
        &Label("LeagueTitle", p, {0.5f, 1}, {30, -52}, {270, 56}, "League Loading", 34, Engine::TextAnchor::MiddleLeft);
    // A long league name shrinks onto one line.
    window.leagueTitle->SetWordWrap(false);
    // Shrinks from 34 down to 20 at the least, so the title stays larger than the rows' names.
    window.leagueTitle->SetEnableAutoSizing(true);
    window.leagueTitle->SetFontSizeMin(20);
    window.leagueTitle->SetFontSizeMax(34);
    window.leagueTitle->SetFontStyle(Engine::FontStyle::Bold);

    // Beside the title: the list of every league and its cups.
    GameObject& info = MenuWidgets::Button("LeaguesInfoButton", p, {0.5f, 1}, {200, -52}, {56, 56}, "circle",
                                           {0.3f, 0.45f, 0.75f, 1});
    info.AddComponent<BaseButton>().buttonId = "leagues_info_button";
    Label("Label", info.transform(), {0.5f, 0.5f}, {0, 0}, {56, 56}, "i", 30).SetFontStyle(Engine::FontStyle::Bold);
    // Captures nothing, as OpenLeaguesInfo finds the window service by itself; the window is
    // passed as the listener's owner.
    info.GetComponent<Engine::Button>()->onClick.AddListener(window, [] { OpenLeaguesInfo(); });

    auto& viewport = Fill("PlayersViewport", p, {20, 110}, {20, 100});
    Engine::ScrollRect& scroll = VerticalScrollList("PlayersContent", viewport, 6, {0, 0, 6, 6}, 0.5f);
    Engine::RectTransform& content = *scroll.content;
    // CenterOn moves the scroll view's content by a distance taken from a row's position under
    // leaguePlayersParent. That works because both are the same object here; a parent nested
    // deeper would shift the result.
    window.playersScrollRect = &scroll;
    window.leaguePlayersParent = &content;
    // Looked up by the name that BuildRow is registered under; SpawnLeaguePlayerUIItem passes this
    // reference to the pool.
    window.leaguePlayerUIItemTemplate = Engine::Prefabs::Find(LeaguePrefabs::LeaguePlayerRowTemplate);

    GameObject& close = MenuWidgets::Button("CloseButton", p, {0.5f, 0}, {0, 52}, {200, 70}, "rounded", {0.3f, 0.45f, 0.75f, 1});
    close.AddComponent<BaseButton>().buttonId = "leaderboard_close_button";
    Label("Label", close.transform(), {0.5f, 0.5f}, {0, 0}, {180, 60}, "Close", 28);
    const Engine::Handle<LeaderboardWindow> handle(&window);
    close.GetComponent<Engine::Button>()->onClick.AddListener(window, [handle] {
        if (LeaderboardWindow* w = handle.Get()) w->Close();
    });
    return root;
}

} // namespace

// Has to run before either window is built, since their builders look up the row templates by
// name. A new template needs its name and builder added here.
void LeaguePrefabs::RegisterAll() {
    Engine::Prefabs::Register(LeaguePlayerRowTemplate, BuildRow);
    Engine::Prefabs::Register(LeaderboardWindowTemplate, BuildWindow);
    Engine::Prefabs::Register(LeagueRowTemplate, BuildLeagueRow);
    Engine::Prefabs::Register(LeaguesInfoWindowTemplate, BuildInfoWindow);
}

} // namespace Quellor::Game
