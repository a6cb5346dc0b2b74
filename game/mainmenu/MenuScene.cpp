/*
 * Assembles the main menu in code. Register ties Build to the scene and registers the templates;
 * Build then creates the camera if needed, the save and button managers and one canvas, and fills
 * it with a background, the stacked screens, a top bar and a bottom bar of tabs. MenuUIController
 * holds the list that maps a ScreenType to its screen, and the screen tabs carry the same types.
 * Just the main screen starts visible. The helpers above Build each create one part and wire its
 * child objects into the component that drives it, so the order of creation also decides what is
 * drawn on top.
 */
#include "game/mainmenu/MenuScene.h"

#include <string>
#include <type_traits>

#include "engine/audio/AudioListener.h"
#include "engine/camera/Camera.h"
#include "engine/core/Core.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/content/ConfigDatabase.h"
#include "game/expedition/ExpeditionSaveSystem.h"
#include "game/mainmenu/BaseScreen.h"
#include "game/mainmenu/CardsMenuButton.h"
#include "game/mainmenu/CurrencyBar.h"
#include "game/mainmenu/ExpeditionHistoryPanel.h"
#include "game/mainmenu/BuildLeagueCard.h"
#include "game/mainmenu/LeaguePrefabs.h"
#include "game/mainmenu/LeaguePlayerUIItem.h"
#include "game/mainmenu/LeagueTabButton.h"
#include "game/mainmenu/MenuLeadeboardButton.h"
#include "game/mainmenu/MenuPrefabs.h"
#include "game/mainmenu/MenuPopupController.h"
#include "game/mainmenu/BuildCharacterScreen.h"
#include "game/mainmenu/BuildChestCardsRow.h"
#include "game/mainmenu/BuildDetailedCharacterScreen.h"
#include "game/mainmenu/CharacterScreen.h"
#include "game/mainmenu/DetailedCardMenuController.h"
#include "game/mainmenu/StoreController.h"
#include "game/mainmenu/StoreScreenBuilder.h"
#include "game/mainmenu/MenuPotionButton.h"
#include "game/mainmenu/MenuUIController.h"
#include "game/mainmenu/MenuWidgets.h"
#include "game/mainmenu/PlayButton.h"
#include "game/mainmenu/PlayerLevelBar.h"
#include "game/mainmenu/PotionPrefabs.h"
#include "game/mainmenu/PotionScreenController.h"
#include "game/mainmenu/ScreenTabButton.h"
#include "game/mainmenu/TabPanelUI.h"
#include "game/menu/ButtonManager.h"
#include "game/menu/TapTutorialHandPrefab.h"
#include "game/menu/OpenWindowButton.h"

namespace Quellor::Game {

namespace {

using namespace MenuWidgets;
using Engine::GameObject;
using ScreenType = MenuUIController::ScreenType;

// Both heights are used twice, for the bars themselves and for the insets of the "Screens" area,
// so the screens always end where the bars begin. At the reference height of 960 that leaves 960 -
// 150 - 104 = 706.
constexpr float TopBarHeight = 150;
constexpr float ScreenBarHeight = 104;
const Engine::Color BackgroundColor{0.09f, 0.11f, 0.17f, 1};
const Engine::Color BarColor{0.13f, 0.16f, 0.24f, 1};
const Engine::Color PanelColor{0.16f, 0.19f, 0.28f, 1};

// Returns the first config of that type, skipping null entries, or null when there is none.
// BuildTab takes a null feature as a tab without a lock, so a missing config leaves the tab open
// rather than failing.
const FeatureConfig* Feature(FeatureConfig::FeatureType type) {
    for (const FeatureConfig* config : ConfigDatabase::Game().GetFeatureConfigs())
        if (config != nullptr && config->featureType == type) return config;
    return nullptr;
}

// Hangs from the parent's top right corner, so x is negative. The two bars at -226 and -76 are 140
// wide and cover -296 to -156 and -146 to -6: 10 apart, and 4 clear of the level bar, which ends
// 240 from the left of the 540 wide top bar.
CurrencyBar& BuildCurrencyBar(Engine::Transform& parent, const std::string& currency, Engine::Vector2 position) {
    auto& root = Rect(currency + "Bar", parent, {1, 1}, position, {140, 50});
    Picture("Background", root, {0.5f, 0.5f}, {0, 0}, {140, 50}, "rounded", {0.05f, 0.06f, 0.1f, 0.7f});
    auto& bar = root.gameObject().AddComponent<CurrencyBar>();
    bar.currencyName = currency;
    bar.currencyIcon = &Picture("Icon", root, {0, 0.5f}, {24, 0}, {40, 40}, "white");
    // Room for "999,999" beside the icon.
    bar.currencyText = &Label("Amount", root, {1, 0.5f}, {-50, 0}, {92, 40}, "0", 24, Engine::TextAnchor::MiddleRight);
    bar.canvasGroup = &root.gameObject().AddComponent<Engine::CanvasGroup>();
    return bar;
}

void BuildPlayerLevelBar(Engine::Transform& parent) {
    auto& root = Rect("PlayerLevelBar", parent, {0, 1}, {125, -48}, {230, 80});
    auto& bar = root.gameObject().AddComponent<PlayerLevelBar>();
    // The player's icon is the way to the name and icon window.
    GameObject& profile = MenuWidgets::Button("ProfileButton", root, {0, 0.5f}, {38, 0}, {68, 68}, "player_icon_default");
    profile.AddComponent<OpenWindowButton>().windowId = MenuScene::UsernameWindowId;
    profile.GetComponent<OpenWindowButton>()->buttonId = "profile_button";
    // The button's own image doubles as the player's icon, so changing the icon changes the
    // picture that is tapped.
    bar.playerIcon = profile.GetComponent<Engine::Image>();
    bar.levelText = &Label("LevelText", root, {0, 0.5f}, {153, 16}, {140, 34}, "Level 1", 26, Engine::TextAnchor::MiddleLeft);
    auto& track = Rect("Progress", root, {0, 0.5f}, {153, -18}, {140, 18});
    Picture("Track", track, {0.5f, 0.5f}, {0, 0}, {140, 18}, "rounded", {0.05f, 0.06f, 0.1f, 1});
    auto& slider = track.gameObject().AddComponent<Engine::Slider>();
    // The slider serves as a progress display, so the player must not be able to drag it.
    slider.SetInteractable(false);
    // An inset of 3 on each side keeps the track visible as a border around the fill.
    auto& area = Fill("FillArea", track, {3, 3}, {3, 3});
    auto& fill = Fill("Fill", area);
    fill.gameObject().AddComponent<Engine::Image>().SetColor({0.48f, 0.75f, 0.26f, 1});
    fill.gameObject().GetComponent<Engine::Image>()->raycastTarget = false;
    slider.fillRect = &fill;
    // With a range of 0 to 1 the value is a fraction of the track: 0.5 fills half of it.
    slider.SetMinValue(0);
    slider.SetMaxValue(1);
    slider.SetValue(0);
    bar.progressBar = &slider;
}

void BuildTopBar(Engine::Transform& canvas) {
    auto& top = Rect("TopBar", canvas, {0.5f, 1}, {0, -TopBarHeight / 2}, {540, TopBarHeight});
    Picture("Background", top, {0.5f, 0.5f}, {0, 0}, {540, TopBarHeight}, "white", BarColor);
    BuildPlayerLevelBar(top);
    BuildCurrencyBar(top, "gold", {-226, -48});
    BuildCurrencyBar(top, "gem", {-76, -48});
    const std::pair<const char*, const char*> buttons[] = {{MenuScene::NewsWindowId, "icon_news"},
                                                           {MenuScene::SettingsWindowId, "icon_settings"}};
    // Centre of the first button, measured from the right edge. The step of 66 puts the second at
    // -68; being 56 wide they stand 10 apart, in the row below the currency bars.
    float x = -134;
    for (const auto& [windowId, sprite] : buttons) {
        GameObject& go = MenuWidgets::Button(std::string(windowId) + "_button", top, {1, 1}, {x, -114}, {56, 56}, sprite);
        auto& button = go.AddComponent<OpenWindowButton>();
        button.windowId = windowId;
        button.buttonId = std::string(windowId) + "_button";
        x += 66;
    }
}

// Creates an empty screen filling the parent. Opacity, interaction, raycasts and the active flag
// all follow shown, so a screen starts either fully present or fully out of the way; a partly
// hidden one could still take taps.
BaseScreen& MakeScreen(const std::string& name, Engine::Transform& parent, bool shown) {
    auto& rect = Fill(name, parent);
    auto& screen = rect.gameObject().AddComponent<BaseScreen>();
    auto& group = rect.gameObject().AddComponent<Engine::CanvasGroup>();
    screen.canvasGroup = &group;
    screen.fadeDuration = 0.3f;
    group.alpha = shown ? 1.0f : 0.0f;
    group.interactable = shown;
    group.blocksRaycasts = shown;
    rect.gameObject().SetActive(shown);
    return screen;
}

// A screen built by its own builder, hidden until the controller switches to it.
BaseScreen& Hidden(BaseScreen& screen) {
    // A builder may have given its screen a canvas group already; that one is reused so the screen
    // does not end up with two, and one is added only when none is found.
    auto* group = screen.gameObject().GetComponent<Engine::CanvasGroup>();
    if (group == nullptr) group = &screen.gameObject().AddComponent<Engine::CanvasGroup>();
    screen.canvasGroup = group;
    screen.fadeDuration = 0.3f;
    group->alpha = 0.0f;
    group->interactable = false;
    group->blocksRaycasts = false;
    screen.gameObject().SetActive(false);
    return screen;
}

void BuildHistory(Engine::Transform& screen) {
    Label("HistoryTitle", screen, {0.5f, 1}, {0, -32}, {480, 40}, "Battle History", 30);
    // The bottom inset of 306 keeps the list above the play button and its continue group, which
    // reaches up to 208. At the reference size the viewport is 480 wide, the width of a history
    // card, and 706 - 306 - 62 = 338 high.
    auto& viewport = Fill("HistoryViewport", screen, {30, 306}, {30, 62});
    Engine::ScrollRect& scroll = VerticalScrollList("HistoryCards", viewport, 8, {0, 0, 0, 0}, 0.45f);
    Engine::RectTransform& content = *scroll.content;
    auto& panel = screen.gameObject().AddComponent<ExpeditionHistoryPanel>();
    panel.historyCardParent = &content;
    panel.historyCardTemplate = Engine::Prefabs::Find(MenuPrefabs::HistoryCardTemplate);
    // The note is a child of the viewport, not of the scrolled content, so it stays centred and
    // takes no place among the cards. The panel gets its whole object, to switch it on or off.
    Engine::Text& note = Label("NoBattleText", viewport, {0.5f, 0.5f}, {0, 0}, {440, 90},
                               "No battles yet.\nPress Battle to start your first run.", 24);
    note.SetColor(DimTextColor);
    panel.noBattleText = &note.gameObject();
}

// The button covers 58 to 162 above the screen's bottom edge. The continue group is its child,
// anchored to its top edge, and so sits just above it at 168 to 208 and moves along with it. The
// group's health and win counters start at "0" as plain placeholders.
PlayButton& BuildPlayButton(Engine::Transform& screen) {
    GameObject& go =
        MenuWidgets::Button("PlayButton", screen, {0.5f, 0}, {0, 110}, {300, 104}, "rounded", {0.93f, 0.55f, 0.16f, 1});
    auto& play = go.AddComponent<PlayButton>();
    play.buttonId = "play_button";
    play.buttonText = &Label("Label", go.transform(), {0.5f, 0.5f}, {0, 0}, {280, 70}, PlayButton::BattleLabel, 44);
    play.buttonText->SetFontStyle(Engine::FontStyle::Bold);
    auto& group = Rect("ContinueGroup", go.transform(), {0.5f, 1}, {0, 26}, {220, 40});
    Picture("Background", group, {0.5f, 0.5f}, {0, 0}, {220, 40}, "rounded", {0.05f, 0.06f, 0.1f, 0.7f});
    Picture("HeartIcon", group, {0.5f, 0.5f}, {-82, 0}, {28, 28}, "icon_heart");
    play.currentHealthText = &Label("Health", group, {0.5f, 0.5f}, {-40, 0}, {50, 34}, "0", 26, Engine::TextAnchor::MiddleLeft);
    Picture("WinIcon", group, {0.5f, 0.5f}, {28, 0}, {28, 28}, "icon_swords");
    play.currentWinText = &Label("Wins", group, {0.5f, 0.5f}, {70, 0}, {50, 34}, "0", 26, Engine::TextAnchor::MiddleLeft);
    play.continueGroup = &group;
    return play;
}

// What sets one tab of the bottom bar apart from the next. The feature points into the config
// database and is not owned; null means the tab has no lock.
struct TabSpec {
    const char* name;
    const char* label;
    const char* icon;
    ScreenType screen;
    const FeatureConfig* feature;
};

// Builds one tab with T as its component and appends it to the panel, so the panel's list runs
// from left to right in the order of the calls. The caller finishes what is special to T on the
// returned reference. Every tab starts with the passive sprite.
template <class T>
T& BuildTab(Engine::Transform& bar, const TabSpec& spec, float x, TabPanelUI& panel) {
    GameObject& go = MenuWidgets::Button(spec.name, bar, {0, 0.5f}, {x, 0}, {86, 92}, "tab_passive");
    auto& tab = go.AddComponent<T>();
    tab.buttonId = spec.name;
    tab.featureConfig = spec.feature;
    // Resolved at compile time: a T that does not derive from ScreenTabButton needs no screenType
    // member, and the spec's screen is then ignored.
    if constexpr (std::is_base_of_v<ScreenTabButton, T>) tab.screenType = spec.screen;
    Engine::Image& icon = Picture("Icon", go.transform(), {0.5f, 1}, {0, -32}, {46, 46}, spec.icon);
    Engine::Text& label = Label("Label", go.transform(), {0.5f, 0}, {0, 16}, {86, 26}, spec.label, 18);
    if (spec.feature != nullptr) {
        // A locked tab shows only its lock and the level that opens it.
        tab.hideIfFeatureLocked = {&icon.gameObject(), &label.gameObject()};
        // As large as the tab and created after the icon and label, so it is drawn over both. The
        // level text is made once here from the config: a requiredLevel of 5 gives "Lv 5".
        Engine::Image& lock = Picture("Lock", go.transform(), {0.5f, 0.5f}, {0, 0}, {86, 92}, "rounded", {0.1f, 0.12f, 0.18f, 1});
        Picture("LockIcon", lock.transform(), {0.5f, 1}, {0, -20}, {28, 28}, "icon_lock");
        Label("LockName", lock.transform(), {0.5f, 0}, {0, 40}, {86, 24}, spec.label, 17).SetColor(DimTextColor);
        Label("LockLevel", lock.transform(), {0.5f, 0}, {0, 16}, {86, 22}, "Lv " + std::to_string(spec.feature->requiredLevel),
              16)
            .SetColor({1.0f, 0.85f, 0.35f, 1});
        tab.lockGroup = &lock.gameObject();
    }
    panel.tabs.emplace_back(&tab);
    return tab;
}

void BuildScreenBar(Engine::Transform& canvas) {
    // Built after the background, the screens and the top bar, the bar would otherwise be drawn
    // last. Index 1 moves it right behind the background at 0, so this relies on the background
    // being the canvas's first child.
    auto& bar = Rect("ScreenBar", canvas, {0.5f, 0}, {0, ScreenBarHeight / 2}, {540, ScreenBarHeight});
    // Drawn under the screens, so a tutorial hand hanging from a screen's lowest row stays in
    // sight; the screens end above the bar and take none of its touches.
    bar.SetSiblingIndex(1);
    Picture("Background", bar, {0.5f, 0.5f}, {0, 0}, {540, ScreenBarHeight}, "white", BarColor);
    auto& panel = bar.gameObject().AddComponent<TabPanelUI>();
    panel.activeTabSprite = "tab_active";
    panel.passiveTabSprite = "tab_passive";
    const float step = 89;
    // Six tabs with a step of 89 have their centres at 47.5, 136.5, 225.5, 314.5, 403.5 and 492.5.
    // Being 86 wide they stand 3 apart and leave 4.5 free at both ends of the 540 wide bar. A
    // seventh tab would need a new width, step and start.
    float x = 47.5f;
    const TabSpec store{"store_tab", "Store", "feature_store", ScreenType::Store, Feature(FeatureConfig::FeatureType::Store)};
    BuildTab<ScreenTabButton>(bar, store, x, panel).tabPanel = &panel;
    x += step;
    const TabSpec heroes{"heroes_tab", "Heroes", "feature_heroes", ScreenType::Character,
                         Feature(FeatureConfig::FeatureType::Heroes)};
    auto& heroesTab = BuildTab<CardsMenuButton>(bar, heroes, x, panel);
    heroesTab.tabPanel = &panel;
    // Marks heroes found since the player last looked.
    Engine::Image& marker =
        Picture("NewHeroes", heroesTab.transform(), {1, 1}, {-14, -14}, {22, 22}, "circle", {0.9f, 0.25f, 0.2f, 1});
    Label("Mark", marker.transform(), {0.5f, 0.5f}, {0, 0}, {22, 22}, "!", 16);
    // Hidden from the start, so nothing is marked until the tab's own code turns it on.
    marker.gameObject().SetActive(false);
    heroesTab.newNotification = &marker.gameObject();
    x += step;
    // No feature, so this tab has no lock: the screen the menu opens with can always be reached
    // again.
    const TabSpec battle{"battle_tab", "Battle", "icon_swords", ScreenType::Main, nullptr};
    auto& battleTab = BuildTab<ScreenTabButton>(bar, battle, x, panel);
    battleTab.tabPanel = &panel;
    // The menu starts on the main screen, so its tab has to look active from the first frame. This
    // must agree with the controller's startingScreen.
    battleTab.GetComponent<Engine::Image>()->SetSprite(panel.activeTabSprite);
    x += step;
    const TabSpec chests{"chests_tab", "Chests", "chest_small", ScreenType::ClaimReward, nullptr};
    BuildTab<ScreenTabButton>(bar, chests, x, panel).tabPanel = &panel;
    x += step;
    const TabSpec potions{"potions_tab", "Potions", "feature_potions", ScreenType::Potion,
                          Feature(FeatureConfig::FeatureType::Potion)};
    auto& potionTab = BuildTab<MenuPotionButton>(bar, potions, x, panel);
    potionTab.tabPanel = &panel;
    // Marks a brewed potion waiting in the cauldron.
    Engine::Image& ready =
        Picture("PotionReady", potionTab.transform(), {1, 1}, {-14, -14}, {22, 22}, "circle", {0.9f, 0.25f, 0.2f, 1});
    Label("Mark", ready.transform(), {0.5f, 0.5f}, {0, 0}, {22, 22}, "!", 16);
    // MenuPotionButton's RefreshMarks shows it once a potion can be collected.
    ready.gameObject().SetActive(false);
    potionTab.newNotification = &ready.gameObject();
    x += step;
    // The league board is a window, not a screen: its tab opens it and carries the player's cups.
    const TabSpec leagues{"leagues_tab", "Leagues", "feature_leagues", ScreenType::Main,
                          Feature(FeatureConfig::FeatureType::Leaderboard)};
    auto& league = BuildTab<MenuLeadeboardButton>(bar, leagues, x, panel);
    league.windowId = MenuScene::LeaderboardWindowId;
    league.cupText = &Label("Cups", league.transform(), {1, 1}, {-22, -13}, {38, 20}, "0", 16, Engine::TextAnchor::MiddleRight);
    league.cupText->SetColor({1.0f, 0.85f, 0.35f, 1});
    // Appended after BuildTab, which assigns the list anew when there is a feature. The cups are
    // then hidden together with the icon and label while the tab is locked.
    league.hideIfFeatureLocked.emplace_back(&league.cupText->gameObject());
    // The player's rank on the board, opposite the cups; the tab's label names the league.
    auto& rank = Rect("OwnRank", league.transform(), {0, 1}, {22, -13}, {38, 20});
    auto& row = rank.gameObject().AddComponent<LeaguePlayerUIItem>();
    row.indexText = &Label("Rank", rank, {0.5f, 0.5f}, {0, 0}, {38, 20}, "", 16, Engine::TextAnchor::MiddleLeft);
    // Starts hidden, with an empty text, until there is a rank to show.
    rank.gameObject().SetActive(false);
    league.leaguePlayerUI = &row;
    // BuildTab returns only the tab, so its label is found again by the name given there. League
    // names differ in length, so the text may shrink from its usual 18 down to 12 to stay within
    // the 86 wide tab.
    if (Engine::Transform* label = league.transform().Find("Label")) {
        league.leagueText = label->gameObject().GetComponent<Engine::Text>();
        league.leagueText->SetEnableAutoSizing(true);
        league.leagueText->SetFontSizeMin(12);
        league.leagueText->SetFontSizeMax(18);
    }
    // The lock overlay stays on top of the count.
    if (Engine::GameObject* lock = league.lockGroup.Get()) lock->transform().SetAsLastSibling();
}

} // namespace

// Has to run before the scene is loaded: Build and the builders it calls look templates up by
// name, and those names exist only after the three RegisterAll calls.
void MenuScene::Register() {
    Engine::SceneManager::Register(BuildIndex, SceneName, Build);
    MenuPrefabs::RegisterAll();
    LeaguePrefabs::RegisterAll();
    PotionPrefabs::RegisterAll();
}

void MenuScene::Build(Engine::Scene&) {
    // The menu draws no world, but its sounds need a listener.
    if (Engine::Camera::main() == nullptr) {
        // Made only when no main camera exists, so a camera already present is kept and no second
        // listener is added. The tag marks the new one as the main camera for later lookups.
        auto& cameraObject = GameObject::Create("MenuCamera");
        cameraObject.tag = "MainCamera";
        cameraObject.AddComponent<Engine::Camera>();
        cameraObject.AddComponent<Engine::AudioListener>();
    }
    GameObject::Create("ExpeditionSaveSystem").AddComponent<ExpeditionSaveSystem>();
    // The potion screen's lesson points at its slots with the tutorials' tap hand.
    TapTutorialHandPrefab::AttachTo(GameObject::Create("ButtonManager").AddComponent<ButtonManager>());

    auto& canvasObject = GameObject::Create<Engine::RectTransform>("MenuCanvas");
    canvasObject.AddComponent<Engine::Canvas>().sortingOrder = 10;
    // The fixed positions and sizes in this menu are in units of this 540 by 960 layout, which the
    // scaler fits to the real screen.
    canvasObject.AddComponent<Engine::CanvasScaler>().referenceResolution = {540, 960};
    Engine::Transform& canvas = canvasObject.transform();
    Fill("Background", canvas).gameObject().AddComponent<Engine::Image>().SetColor(BackgroundColor);

    auto& screensRoot = Fill("Screens", canvas, {0, ScreenBarHeight}, {0, TopBarHeight});
    // The one screen built visible; startingScreen below names the same one, and the two must stay
    // in step.
    BaseScreen& main = MakeScreen("MainScreen", screensRoot, true);
    BuildHistory(main.transform());
    PlayButton& play = BuildPlayButton(main.transform());

    auto& controller = canvasObject.AddComponent<MenuUIController>();
    controller.playButton = &play.transform();
    controller.startingScreen = ScreenType::Main;
    controller.leaderboardCupSprite = "icon_cup";
    controller.particleTemplate = Engine::Prefabs::Find(MenuPrefabs::ParticleTemplate);
    // Each type carried by a screen tab needs an entry in this list. DetailedCharacter has an
    // entry but no tab, so it is reached from elsewhere than the bar.
    controller.screens.push_back({ScreenType::Main, &main});
    controller.screens.push_back({ScreenType::Character, &Hidden(BuildCharacterScreen(screensRoot))});
    controller.screens.push_back({ScreenType::DetailedCharacter, &Hidden(BuildDetailedCharacterScreen(screensRoot))});
    BaseScreen& chests = MakeScreen("ChestsScreen", screensRoot, false);
    Label("Title", chests.transform(), {0.5f, 1}, {0, -50}, {420, 56}, "Chests", 38);
    BuildChestCardsRow(chests.transform());
    controller.screens.push_back({ScreenType::ClaimReward, &chests});
    StoreController& store = BuildStoreScreen(screensRoot);
    // The store's back action can outlive the controller, so it holds a handle and checks it on
    // each call. SwitchScreen runs on its own after Forget; the action does not wait for the
    // switch to end.
    const Engine::Handle<MenuUIController> menu(&controller);
    store.backAction = [menu] {
        if (MenuUIController* m = menu.Get()) m->SwitchScreen(ScreenType::Main).Forget(*m);
    };
    controller.screens.push_back({ScreenType::Store, &Hidden(store)});
    controller.screens.push_back({ScreenType::Potion, static_cast<BaseScreen*>(&PotionPrefabs::BuildScreen(screensRoot))});

    // The visit's popup (the name window, the news) is chosen when the arrival sequence says so.
    auto& popups = canvasObject.AddComponent<MenuPopupController>();
    const Engine::Handle<MenuPopupController> popupHandle(&popups);
    // Only the subscription is made here; Init runs when the controller raises the event. The
    // handle again guards against a popup controller that is already gone.
    controller.OnPopupTurn.Subscribe(popups, [popupHandle] {
        if (MenuPopupController* p = popupHandle.Get()) p->Init();
    });

    // The top bar comes after the screens and so lies over them, while the bottom bar moves itself
    // beneath them.
    BuildTopBar(canvas);
    BuildScreenBar(canvas);
    // Uses the same feature config as the leagues tab, so both depend on the same required level;
    // it is null if the database has no such config.
    BuildLeagueCard(main.transform(), Feature(FeatureConfig::FeatureType::Leaderboard));
}

} // namespace Quellor::Game
