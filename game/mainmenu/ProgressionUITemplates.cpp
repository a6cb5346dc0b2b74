/*
 * Builds the menu's cards, chest slot and reward claim window in code and registers each builder
 * as a prefab under its template name. A builder creates the root object, adds the component that
 * drives it, then creates the child widgets and stores references to them in that component's
 * fields. Two builders are templates shared by related card classes, with compile-time branches
 * for the widgets only some of them have. RegisterAll has to run before these prefabs can be
 * spawned by name.
 */
#include "game/mainmenu/ProgressionUITemplates.h"

#include <string>
#include <type_traits>

#include "engine/core/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/mainmenu/CharacterCard.h"
#include "game/mainmenu/CharacterCardLocked.h"
#include "game/menu/CharacterRewardCard.h"
#include "game/mainmenu/ChestCard.h"
#include "game/menu/ChestRewardCard.h"
#include "game/mainmenu/ChestSlot.h"
#include "game/mainmenu/ClaimRewardWindow.h"
#include "game/menu/IngredientRewardCard.h"
#include "game/mainmenu/ProgressionWidgets.h"
#include "game/menu/RewardCard.h"

namespace Quellor::Game {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using W = ProgressionWidgets;

const Engine::Color Dark{0.07f, 0.08f, 0.12f, 1};
const Engine::Color Red{0.85f, 0.22f, 0.22f, 1};

// Common base of the cards and the chest slot: a coloured rounded panel. Both anchors lie in the
// same corner, so the size delta is the panel's real size and does not depend on the parent.
Engine::RectTransform& Root(const char* name, Engine::Transform* parent, Vector2 size, Engine::Color color) {
    auto& go = GameObject::Create<Engine::RectTransform>(name, parent);
    Engine::RectTransform& rect = *Engine::RectTransform::Of(go);
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetSizeDelta(size);
    auto& image = go.AddComponent<Engine::Image>();
    image.SetSprite("rounded");
    image.SetColor(color);
    return rect;
}

// Builds the normal and the locked character card from one layout. The name serves both as object
// name and as button id.
template <class Card>
GameObject& BuildCharacterCard(const char* name, Engine::Transform* parent) {
    Engine::RectTransform& root = Root(name, parent, {122, 182}, W::Card);
    GameObject& go = root.gameObject();
    auto& button = go.AddComponent<Engine::Button>();
    auto& card = go.AddComponent<Card>();
    card.clickSound = W::Sound("click");
    card.buttonId = name;
    card.parent = &root;
    card.background = go.GetComponent<Engine::Image>();
    // The lambda holds a reference to the card component, which sits on the same object as the
    // button. The card is also passed to AddListener as the listener's owner.
    button.onClick.AddListener(card, [&card] { card.OnCardClick(); });
    Engine::Transform* t = &root.transform();
    // The 92-wide disc shares its centre with the 80-wide picture, which leaves a rim of 6 units
    // on each side.
    W::MakeImage("PictureBack", t, {0.5f, 1}, {0, -52}, {92, 92}, "circle", Dark);
    card.characterImage = &W::MakeImage("Picture", t, {0.5f, 1}, {0, -52}, {80, 80}, "");
    card.nameText = &W::MakeText("Name", t, {0.5f, 0}, {0, 54}, {116, 26}, "", 18);
    // The branch is chosen at compile time, so CharacterCardLocked does not need to have the role,
    // level, slider or marker fields named in it.
    if constexpr (!std::is_same_v<Card, CharacterCardLocked>) {
        card.roleIcon = &W::MakeImage("Role", t, {0, 1}, {18, -18}, {28, 28}, "");
        W::MakeImage("LevelBadge", t, {1, 1}, {-18, -18}, {32, 32}, "circle", W::Gold);
        card.levelText = &W::MakeText("Level", t, {1, 1}, {-18, -18}, {28, 26}, "", 18, Engine::TextAnchor::MiddleCenter,
                                      {0.15f, 0.12f, 0.05f, 1});
        card.slider = &W::MakeProgressBar("Progress", t, {0.5f, 0}, {0, 22}, {106, 26}, W::Blue);
        // Placed on the same centre as the progress bar and created after it, so the count reads
        // on top of the bar.
        card.currentCardtext = &W::MakeText("Cards", t, {0.5f, 0}, {0, 22}, {100, 24}, "", 16);
        Engine::Image& marker = W::MakeImage("New", t, {0, 1}, {34, -78}, {56, 24}, "rounded", Red);
        // Lets the rounded sprite fill the 56 by 24 badge instead of keeping its own proportions.
        marker.preserveAspect = false;
        W::MakeText("Label", &marker.transform(), {0.5f, 0.5f}, {0, 0}, {54, 22}, "NEW", 14);
        // The label is a child of the marker, so switching this one object shows or hides both.
        card.newCharacterGroup = &marker.gameObject();
    } else {
        card.lockedCharacterSprite = "locked_hero";
    }
    return go;
}

// The card of one reward: picture, new label, and the two style groups.
template <class Card>
GameObject& BuildRewardCard(const char* name, Engine::Transform* parent) {
    // Shared by the four reward card classes. They have the picture, both info groups and the new
    // label in common; only the character and currency cards get extra widgets.
    Engine::RectTransform& root = Root(name, parent, {150, 220}, W::Card);
    GameObject& go = root.gameObject();
    auto& card = go.AddComponent<Card>();
    card.parent = &root;
    Engine::Transform* t = &root.transform();
    W::MakeImage("PictureBack", t, {0.5f, 1}, {0, -58}, {100, 100}, "circle", Dark);
    card.rewardImage = &W::MakeImage("Picture", t, {0.5f, 1}, {0, -58}, {84, 84}, "");

    // The simple and the detailed group each cover the whole card and carry their own CanvasGroup,
    // so either can be faded or switched as a unit. Both are left active here.
    Engine::RectTransform& simple = W::MakeStretched("Simple", t);
    simple.gameObject().AddComponent<Engine::CanvasGroup>();
    card.simpleInfoReferences.groupParent = &simple.gameObject();
    card.simpleInfoReferences.amountText = &W::MakeText("Amount", &simple.transform(), {0.5f, 0}, {0, 40}, {140, 40}, "", 30,
                                                        Engine::TextAnchor::MiddleCenter, W::Gold);

    Engine::RectTransform& detailed = W::MakeStretched("Detailed", t);
    detailed.gameObject().AddComponent<Engine::CanvasGroup>();
    Engine::Transform* d = &detailed.transform();
    auto& info = card.detailedInfoReferences;
    info.groupParent = &detailed.gameObject();
    info.nameText = &W::MakeText("Name", d, {0.5f, 0}, {0, 86}, {142, 24}, "", 20);
    info.amountText = &W::MakeText("Amount", d, {0.5f, 0}, {0, 60}, {142, 26}, "", 24, Engine::TextAnchor::MiddleCenter, W::Gold);
    // Chosen per card class at compile time. The ingredient and chest reward cards match neither
    // branch, so their rewardTotalCountText is not set here.
    if constexpr (std::is_same_v<Card, CharacterRewardCard>) {
        card.roleImage = &W::MakeImage("Role", t, {0, 1}, {20, -20}, {30, 30}, "");
        card.levelText = &W::MakeText("Level", d, {0.5f, 0}, {0, 36}, {142, 20}, "", 16);
        card.slider = &W::MakeProgressBar("Progress", d, {0.5f, 0}, {0, 15}, {124, 18}, W::Blue);
        card.currentCardCountText = &W::MakeText("Cards", d, {0.5f, 0}, {0, 15}, {120, 18}, "", 14);
        // The card count shows where the detailed group has a total-count widget: here it is that count.
        info.rewardTotalCountText = card.currentCardCountText;
    } else if constexpr (std::is_same_v<Card, RewardCard>) {
        // Icon and total share one row at height 28, with the icon left of the centre and the text
        // aligned towards it.
        info.rewardCurrencyIcon = &W::MakeImage("CurrencyIcon", d, {0.5f, 0}, {-46, 28}, {22, 22}, "");
        info.rewardTotalCountText =
            &W::MakeText("Total", d, {0.5f, 0}, {12, 28}, {90, 22}, "", 16, Engine::TextAnchor::MiddleLeft);
    }

    Engine::Image& label = W::MakeImage("New", t, {1, 1}, {-34, -16}, {64, 28}, "rounded", Red);
    label.preserveAspect = false;
    card.labelNew = &label;
    // The card gets the text's rectangle and not its Text component, so through this field it can
    // move or scale the label.
    card.labelNewText = Engine::RectTransform::Of(
        W::MakeText("Label", &label.transform(), {0.5f, 0.5f}, {0, 0}, {62, 26}, "NEW!", 16).gameObject());
    // Hidden from the start, so a card without a new item needs no extra step.
    label.gameObject().SetActive(false);
    return go;
}

// Builds the card of a chest, with widgets for the ready text, the remaining time and the speed-up
// badge all present. Which of them is visible is not decided here.
GameObject& BuildChestCard(Engine::Transform* parent) {
    Engine::RectTransform& root = Root(ProgressionUITemplates::ChestCard, parent, {160, 200}, W::Card);
    GameObject& go = root.gameObject();
    auto& button = go.AddComponent<Engine::Button>();
    auto& card = go.AddComponent<ChestCard>();
    card.clickSound = W::Sound("click");
    card.buttonId = ProgressionUITemplates::ChestCard;
    card.parent = &root;
    button.onClick.AddListener(card, [&card] { card.OnCardClick(); });
    Engine::Transform* t = &root.transform();
    // Disc and chest picture hang under one frame, so moving or scaling card.card takes both
    // along.
    Engine::RectTransform& frame = W::MakeRect("Card", t, {0.5f, 1}, {0, -72}, {124, 124});
    W::MakeImage("Back", &frame.transform(), {0.5f, 0.5f}, {0, 0}, {124, 124}, "circle", Dark);
    card.card = &frame;
    card.chestImage = &W::MakeImage("Chest", &frame.transform(), {0.5f, 0.5f}, {0, 0}, {104, 104}, "");
    card.chestText = &W::MakeText("Ready", t, {0.5f, 0}, {0, 32}, {150, 36}, ChestCard::ReadyText, 26,
                                  Engine::TextAnchor::MiddleCenter, W::Gold);
    // Sits at the same spot as the ready text, so the two overlap whenever both are active.
    Engine::Image& time = W::MakeImage("TimeGroup", t, {0.5f, 0}, {0, 32}, {148, 38}, "rounded", Dark);
    time.preserveAspect = false;
    card.timeGroup = Engine::RectTransform::Of(time.gameObject());
    card.timeText = &W::MakeText("Time", &time.transform(), {0.5f, 0.5f}, {0, 0}, {140, 32}, "", 22);
    Engine::Image& badge = W::MakeImage("SpeedUp", t, {1, 1}, {-30, -18}, {52, 28}, "rounded", W::Blue);
    badge.preserveAspect = false;
    W::MakeText("Label", &badge.transform(), {0.5f, 0.5f}, {0, 0}, {50, 26}, "AD", 16);
    card.speedUpGroup = &badge.gameObject();
    return go;
}

// The placeholder for a free place. It has the same 160 by 200 size as the chest card, so either
// fits the same space in a row.
GameObject& BuildChestSlot(Engine::Transform* parent) {
    Engine::RectTransform& root = Root(ProgressionUITemplates::ChestSlot, parent, {160, 200}, {0.16f, 0.18f, 0.25f, 1});
    GameObject& go = root.gameObject();
    auto& button = go.AddComponent<Engine::Button>();
    auto& slot = go.AddComponent<ChestSlot>();
    slot.clickSound = W::Sound("click");
    slot.buttonId = ProgressionUITemplates::ChestSlot;
    button.onClick.AddListener(slot, [&slot] { slot.OnButtonCLick(); });
    Engine::Transform* t = &root.transform();
    Engine::Image& icon = W::MakeImage("AddIcon", t, {0.5f, 0.5f}, {0, 18}, {64, 64}, "circle", {0.3f, 0.34f, 0.44f, 1});
    // A child of the icon, so the plus sign follows any movement or scaling of addIconTransform.
    W::MakeText("Plus", &icon.transform(), {0.5f, 0.5f}, {0, 2}, {60, 60}, "+", 44);
    slot.addIconTransform = Engine::RectTransform::Of(icon.gameObject());
    W::MakeText("Label", t, {0.5f, 0}, {0, 32}, {150, 30}, "Empty slot", 20, Engine::TextAnchor::MiddleCenter,
                {0.7f, 0.73f, 0.8f, 1});
    return go;
}

// The claim window fills the screen: the chest rises from the lower middle while the cards are
// dealt below it, then sinks while the laid-out cards fill the space above.
GameObject& BuildClaimRewardWindow(Engine::Transform* parent) {
    auto& go = GameObject::Create<Engine::RectTransform>(ProgressionUITemplates::ClaimRewardWindow, parent);
    // Root() is not used here because it gives a fixed size. Anchors in opposite corners with a
    // zero size delta make the window exactly as large as its parent.
    Engine::RectTransform& root = *Engine::RectTransform::Of(go);
    root.SetAnchors({0, 0}, {1, 1});
    root.SetSizeDelta({0, 0});
    go.AddComponent<Engine::CanvasGroup>();
    auto& shade = go.AddComponent<Engine::Image>();
    shade.SetColor({0.03f, 0.04f, 0.07f, 0.94f});
    auto& window = go.AddComponent<ClaimRewardWindow>();
    window.screen = &root;
    window.cardsPlacementPointOffsetX = 0.5f;
    window.cardsPlacementPointOffsetY = 0.48f;
    window.cardStartScale = 0.3f;
    window.cardFinalScale = 1.4f;
    window.lastDisplayScaling = 0.75f;
    window.openedChestImage = "chest_opened";
    window.chestScreenOpeningSound = W::Sound("reward");
    window.chestOpeningSound = W::Sound("chest-open");
    window.chestRewardCardPlacingSound = W::Sound("card-place");
    window.chestRewardCardLastDisplaySound = W::Sound("card-place");
    window.UnlockedNewCharacterSound = W::Sound("level-up");
    Engine::Transform* t = &root.transform();

    Engine::RectTransform& back = W::MakeStretched("Background", t, 12);
    auto& backImage = back.gameObject().AddComponent<Engine::Image>();
    // The picture is decoration and must not catch clicks meant for other widgets.
    backImage.raycastTarget = false;
    window.background = &backImage;

    Engine::RectTransform& grid = W::MakeRect("Cards", t, {0.5f, 1}, {0, 0}, {482, 585});
    // Changing the pivot changes which point the position refers to, so the position is set again
    // afterwards. The grid's top edge then lies 30 units below the top of the window.
    grid.SetPivot({0.5f, 1});
    grid.SetAnchoredPosition({0, -30});
    auto& layout = grid.gameObject().AddComponent<Engine::GridLayoutGroup>();
    // Cells keep the card's own size (the grid would stretch it); the negative spacing gives the
    // pitch of the cards at their laid-out scale.
    layout.SetCellSize({150, 220});
    // The pitch comes out as 116 by 172. At a scale of 0.75, the value given to
    // lastDisplayScaling, a card measures 112.5 by 165, which leaves gaps of 3.5 and 7. Four
    // columns then span 3 × 116 + 112.5 = 460.5, within the grid's 482.
    layout.SetSpacing({116 - 150, 172 - 220});
    layout.SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
    // Five cards therefore give one row of four and a second row with one.
    layout.SetConstraintCount(4);
    layout.SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    window.cardsParent = &grid;

    // The height is given as a share of the window, about 0.417, so the chest keeps its relative
    // place at other sizes. In a window 960 high it sits at 400.
    Engine::RectTransform& chest = W::MakeRect("Chest", t, {0.5f, 400.0f / 960.0f}, {0, 0}, {160, 160});
    window.chestImageTransform = &chest;
    auto& chestImage = chest.gameObject().AddComponent<Engine::Image>();
    chestImage.preserveAspect = true;
    chestImage.raycastTarget = false;
    window.chestImage = &chestImage;

    Engine::Image& stack = W::MakeImage("RemainingCards", t, {0.5f, 0}, {0, 200}, {90, 120}, "rounded", W::Card);
    stack.preserveAspect = false;
    window.remainingCardsImage = &stack;
    // A child of the stack picture, so hiding the stack hides the number too.
    window.remainingRewardCountText = &W::MakeText("RemainingCount", &stack.transform(), {0.5f, 0.5f}, {0, 0}, {80, 60}, "", 44);

    Engine::RectTransform& dealt = W::MakeStretched("DealtCards", t);
    window.cardsFirstParent = &dealt;
    // The spawn point lies under the same parent as the dealt cards, so its position is in their
    // coordinates. It is anchored to the corner with fixed offsets and does not shift with the
    // window size.
    window.cardSpawnPoint = &W::MakeRect("CardSpawnPoint", &dealt.transform(), {0, 0}, {270, 700}, {10, 10});

    BaseButton& collect = W::MakeButton("CollectButton", t, {0.5f, 0}, {0, 80}, {260, 80}, "Collect", W::Green);
    window.collectButton = collect.GetComponent<Engine::Button>();
    // Closing the window is all the button does here; the closure refers to the window component
    // on the root object.
    collect.GetComponent<Engine::Button>()->onClick.AddListener(window, [&window] { window.Close(); });
    // Inactive at first, so the window cannot be closed with it until collectButton is activated.
    collect.gameObject().SetActive(false);
    return go;
}

// The first registration of a name wins. This lets RegisterAll run repeatedly and leaves a builder
// registered earlier under the same name in place.
void RegisterIfMissing(const char* name, Engine::Prefab::Builder builder) {
    if (!Engine::Prefabs::Has(name)) Engine::Prefabs::Register(name, std::move(builder));
}

} // namespace

void ProgressionUITemplates::RegisterAll() {
    // Inside this class the plain name CharacterCard means the template name constant, so the card
    // type has to be written with its full namespace. The explicit return type matters as well:
    // without it the lambda would return a GameObject by value and not a reference.
    RegisterIfMissing(CharacterCard, [](Engine::Transform* p) -> GameObject& {
        return BuildCharacterCard<Quellor::Game::CharacterCard>(ProgressionUITemplates::CharacterCard, p);
    });
    RegisterIfMissing(CharacterCardLocked, [](Engine::Transform* p) -> GameObject& {
        return BuildCharacterCard<Quellor::Game::CharacterCardLocked>(ProgressionUITemplates::CharacterCardLocked, p);
    });
    RegisterIfMissing(ChestCard, BuildChestCard);
    RegisterIfMissing(ChestSlot, BuildChestSlot);
    RegisterIfMissing(RewardCard, [](Engine::Transform* p) -> GameObject& {
        return BuildRewardCard<Quellor::Game::RewardCard>(ProgressionUITemplates::RewardCard, p);
    });
    RegisterIfMissing(CharacterRewardCard, [](Engine::Transform* p) -> GameObject& {
        return BuildRewardCard<Quellor::Game::CharacterRewardCard>(ProgressionUITemplates::CharacterRewardCard, p);
    });
    RegisterIfMissing(IngredientRewardCard, [](Engine::Transform* p) -> GameObject& {
        return BuildRewardCard<Quellor::Game::IngredientRewardCard>(ProgressionUITemplates::IngredientRewardCard, p);
    });
    RegisterIfMissing(ChestRewardCard, [](Engine::Transform* p) -> GameObject& {
        return BuildRewardCard<Quellor::Game::ChestRewardCard>(ProgressionUITemplates::ChestRewardCard, p);
    });
    // This builder takes just the parent, so it can be registered directly, without a lambda to
    // supply the name.
    RegisterIfMissing(ClaimRewardWindow, BuildClaimRewardWindow);
}

} // namespace Quellor::Game
