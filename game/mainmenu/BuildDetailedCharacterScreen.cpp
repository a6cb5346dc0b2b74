/*
 * Lays out the hero page with fixed offsets and hands the widgets whose content changes to the
 * DetailedCardMenuController on the root, which also receives the button clicks. The texts and
 * pictures handed over start empty. The stats panel and the model controller are created here too
 * and linked to that controller before it is returned.
 */
#include "game/mainmenu/BuildDetailedCharacterScreen.h"

#include "engine/core/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/mainmenu/DetailedCardMenuController.h"
#include "game/mainmenu/HeroStatsPanel.h"
#include "game/mainmenu/MenuCharacterController.h"
#include "game/mainmenu/ProgressionWidgets.h"
#include "game/menu/BaseButton.h"

namespace Quellor::Game {

namespace {

using Engine::Vector2;

// Centre height of the picture group: disc, picture, badges and arrows all hang on it. The disc,
// 196 high, reaches down to -276 and the description begins at -280, so lowering this value by
// more than 4 makes them overlap.
constexpr float PictureY = -178;

// Builds the button from a bare image and gives it two lines: the upgrade text above the middle,
// the coin and price below it.
void BuildLevelUpButton(DetailedCardMenuController& screen, Engine::Transform* t) {
    Engine::Image& image =
        ProgressionWidgets::MakeImage("LevelUpButton", t, {0.5f, 0}, {0, 92}, {320, 100}, "rounded", ProgressionWidgets::Green);
    image.preserveAspect = false;
    // The image is the button's click surface, so it has to take raycasts.
    image.raycastTarget = true;
    Engine::GameObject& go = image.gameObject();
    auto& engineButton = go.AddComponent<Engine::Button>();
    auto& button = go.AddComponent<BaseButton>();
    button.clickSound = ProgressionWidgets::Sound("level-up");
    button.buttonId = "LevelUpButton";
    engineButton.onClick.AddListener(screen, [&screen] { screen.OnLevelUpButtonClicked(); });
    screen.levelUpBtn = &button;
    Engine::Transform* b = &go.transform();
    screen.levelUpgradeText = &ProgressionWidgets::MakeText("UpgradeText", b, {0.5f, 0.5f}, {0, 22}, {300, 40}, "", 28);
    // Coin and price share one parent so that a single object can hide both. The coin spans x -51
    // to -21 and the price text starts at -18.
    Engine::RectTransform& price = ProgressionWidgets::MakeRect("PriceGroup", b, {0.5f, 0.5f}, {0, -22}, {200, 36});
    ProgressionWidgets::MakeImage("Coin", &price.transform(), {0.5f, 0.5f}, {-36, 0}, {30, 30}, "coin");
    screen.levelUpPriceText = &ProgressionWidgets::MakeText("Price", &price.transform(), {0.5f, 0.5f}, {24, 0}, {84, 34}, "", 26,
                                                     Engine::TextAnchor::MiddleLeft, ProgressionWidgets::Gold);
    screen.levelUpPriceGroup = &price.gameObject();
}

} // namespace

DetailedCardMenuController& BuildDetailedCharacterScreen(Engine::Transform& parent, Engine::Transform* modelParent) {
    Engine::RectTransform& root = ProgressionWidgets::MakeStretched("DetailedCharacterScreen", &parent);
    root.gameObject().AddComponent<Engine::Image>().SetColor(ProgressionWidgets::Panel);
    root.gameObject().AddComponent<Engine::CanvasGroup>();
    auto& screen = root.gameObject().AddComponent<DetailedCardMenuController>();
    screen.parent = &root;
    Engine::Transform* t = &root.transform();

    BaseButton& back = ProgressionWidgets::MakeButton("BackButton", t, {0, 1}, {76, -46}, {124, 56}, "Back", ProgressionWidgets::Blue);
    back.GetComponent<Engine::Button>()->onClick.AddListener(screen, [&screen] { screen.OnBackButtonClicked(); });
    BaseButton& home = ProgressionWidgets::MakeButton("HomeButton", t, {1, 1}, {-76, -46}, {124, 56}, "Home", ProgressionWidgets::Blue);
    home.GetComponent<Engine::Button>()->onClick.AddListener(screen, [&screen] { screen.OnHomeButtonClicked(); });
    screen.nameText = &ProgressionWidgets::MakeText("Name", t, {0.5f, 1}, {0, -46}, {250, 50}, "", 30);

    // Created before the picture of 164 so that the disc lies behind it and shows as a rim 16
    // wide.
    ProgressionWidgets::MakeImage("PictureBack", t, {0.5f, 1}, {0, PictureY}, {196, 196}, "circle", ProgressionWidgets::Card);
    screen.characterImage = &ProgressionWidgets::MakeImage("Picture", t, {0.5f, 1}, {0, PictureY}, {164, 164}, "");
    screen.roleIcon = &ProgressionWidgets::MakeImage("Role", t, {0.5f, 1}, {-84, PictureY + 74}, {46, 46}, "");
    // Sits opposite the role icon; the number is a separate text created after it at the same
    // point.
    ProgressionWidgets::MakeImage("LevelBadge", t, {0.5f, 1}, {84, PictureY + 74}, {50, 50}, "circle", ProgressionWidgets::Gold);
    screen.levelText = &ProgressionWidgets::MakeText("Level", t, {0.5f, 1}, {84, PictureY + 74}, {44, 40}, "", 26,
                                              Engine::TextAnchor::MiddleCenter, {0.15f, 0.12f, 0.05f, 1});
    BaseButton& previous =
        ProgressionWidgets::MakeButton("PreviousButton", t, {0.5f, 1}, {-200, PictureY}, {72, 72}, "<", ProgressionWidgets::Card);
    BaseButton& next = ProgressionWidgets::MakeButton("NextButton", t, {0.5f, 1}, {200, PictureY}, {72, 72}, ">", ProgressionWidgets::Card);
    screen.switchPreviousBtn = previous.GetComponent<Engine::Button>();
    screen.switchNextBtn = next.GetComponent<Engine::Button>();
    previous.GetComponent<Engine::Button>()->onClick.AddListener(screen, [&screen] { screen.SwitchPreviousCharacter(); });
    next.GetComponent<Engine::Button>()->onClick.AddListener(screen, [&screen] { screen.SwitchNextCharacter(); });

    screen.descriptionText = &ProgressionWidgets::MakeText("Description", t, {0.5f, 1}, {0, -308}, {490, 56}, "", 18);
    screen.slider = &ProgressionWidgets::MakeProgressBar("CardProgress", t, {0.5f, 1}, {0, -360}, {360, 32}, ProgressionWidgets::Blue);
    ProgressionWidgets::MakeImage("CardIcon", t, {0.5f, 1}, {-200, -360}, {34, 34}, "reward_character");
    // Shares the bar's centre, so the count is read on top of the bar.
    screen.currentCardtext = &ProgressionWidgets::MakeText("CardCount", t, {0.5f, 1}, {0, -360}, {200, 30}, "", 20);

    Engine::RectTransform& section = ProgressionWidgets::MakeRect("RightSection", t, {0.5f, 1}, {0, -390}, {480, 360});
    section.SetPivot({0.5f, 1});
    // Set again after the pivot has moved to the top, so that -390 is the section's upper edge.
    section.SetAnchoredPosition({0, -390});
    screen.rightSection = &section;
    auto& panel = section.gameObject().AddComponent<HeroStatsPanel>();
    Engine::RectTransform& stats = ProgressionWidgets::MakeRect("Stats", &section.transform(), {0.5f, 1}, {0, -121}, {480, 242});
    panel.statsParent = &stats;
    // Centred at -311, the abilities span -264 to -358: 22 below the stats, which end at -242, and
    // 2 inside the section's height of 360.
    Engine::RectTransform& abilities =
        ProgressionWidgets::MakeRect("Abilities", &section.transform(), {0.5f, 1}, {0, -264 - 47}, {480, 94});
    panel.abilitiesParent = &abilities;
    screen.statsPanel = &panel;

    BuildLevelUpButton(screen, t);

    // Lives on the root, so it goes away with the screen, although the models stand under a parent
    // handed in from outside.
    auto& model = root.gameObject().AddComponent<MenuCharacterController>();
    model.characterParent = modelParent;
    screen.menuCharacterController = &model;
    return screen;
}

} // namespace Quellor::Game
