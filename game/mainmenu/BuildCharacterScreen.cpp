/*
 * Assembles the screen from the root down: the root's components, then the header widgets, then
 * the card grid. The widgets are wired to the CardsMenuController on the root, which gets their
 * pointers and their clicks, while the caller receives the CharacterScreen beside it. The
 * templates have to be registered before they are looked up at the end.
 */
#include "game/mainmenu/BuildCharacterScreen.h"

#include "engine/core/Core.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/mainmenu/CardsMenuController.h"
#include "game/mainmenu/CharacterScreen.h"
#include "game/mainmenu/ProgressionWidgets.h"
#include "game/mainmenu/ProgressionUITemplates.h"
#include "game/menu/BaseButton.h"

namespace Quellor::Game {

namespace {

using Engine::Vector2;

// A sort button: its label, then its selection marker (the second child).
Engine::Button& SortButton(const char* name, Engine::Transform* parent, float x, const char* label, bool selected) {
    BaseButton& button = ProgressionWidgets::MakeButton(name, parent, {0.5f, 1}, {x, -112}, {150, 48}, label, ProgressionWidgets::Card);
    Engine::Image& marker =
        ProgressionWidgets::MakeImage("Selected", &button.transform(), {0.5f, 0}, {0, 3}, {110, 5}, "rounded", ProgressionWidgets::Gold);
    // Lets the sprite stretch into a strip 110 wide and 5 high instead of keeping its own
    // proportions.
    marker.preserveAspect = false;
    marker.gameObject().SetActive(selected);
    return *button.GetComponent<Engine::Button>();
}

} // namespace

CharacterScreen& BuildCharacterScreen(Engine::Transform& parent) {
    ProgressionUITemplates::RegisterAll();
    Engine::RectTransform& root = ProgressionWidgets::MakeStretched("CharacterScreen", &parent);
    root.gameObject().AddComponent<Engine::Image>().SetColor(ProgressionWidgets::Panel);
    root.gameObject().AddComponent<Engine::CanvasGroup>();
    auto& screen = root.gameObject().AddComponent<CharacterScreen>();
    auto& controller = root.gameObject().AddComponent<CardsMenuController>();
    Engine::Transform* t = &root.transform();

    ProgressionWidgets::MakeText("Title", t, {0.5f, 1}, {0, -46}, {220, 50}, "Heroes", 32);
    BaseButton& back = ProgressionWidgets::MakeButton("BackButton", t, {0, 1}, {76, -46}, {124, 56}, "Back", ProgressionWidgets::Blue);
    controller.backBtn = back.GetComponent<Engine::Button>();
    back.GetComponent<Engine::Button>()->onClick.AddListener(controller, [&controller] { controller.OnBackButtonClicked(); });
    controller.foundCharacterCountText = &ProgressionWidgets::MakeText("FoundCount", t, {1, 1}, {-80, -46}, {140, 40}, "", 22,
                                                                Engine::TextAnchor::MiddleRight, ProgressionWidgets::Gold);
    // The level marker starts lit and the rarity marker dark. At 150 wide and centred at -82 and
    // 82, the two buttons leave a gap of 14.
    controller.levelBtn = &SortButton("LevelSortButton", t, -82, "Level", true);
    controller.rarityBtn = &SortButton("RaritySortButton", t, 82, "Rarity", false);
    controller.levelBtn->onClick.AddListener(controller, [&controller] { controller.OnlevelButtonClicked(); });
    controller.rarityBtn->onClick.AddListener(controller, [&controller] { controller.OnRarityButtonClicked(); });

    // Four columns of 122 and three gaps of 8 make 512. The y given here is the centre, 290 below
    // the top edge at -160.
    Engine::RectTransform& grid = ProgressionWidgets::MakeRect("Cards", t, {0.5f, 1}, {0, -160 - 290}, {4 * 122 + 3 * 8, 580});
    // With the pivot moved to the top edge the position has to be set again, now as the top edge
    // itself.
    grid.SetPivot({0.5f, 1});
    grid.SetAnchoredPosition({0, -160});
    auto& layout = grid.gameObject().AddComponent<Engine::GridLayoutGroup>();
    layout.SetCellSize({122, 182});
    layout.SetSpacing({8, 10});
    layout.SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
    // Has to match the four columns in the grid's width. Three rows take 3 * 182 + 2 * 10 = 566 of
    // the 580 height.
    layout.SetConstraintCount(4);
    controller.cardsParent = &grid;
    controller.characterCardTemplate = Engine::Prefabs::Find(ProgressionUITemplates::CharacterCard);
    controller.lockedCharacterCardTemplate = Engine::Prefabs::Find(ProgressionUITemplates::CharacterCardLocked);
    return screen;
}

} // namespace Quellor::Game
