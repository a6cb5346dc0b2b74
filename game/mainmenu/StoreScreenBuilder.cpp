/*
 * Builds the store screen in code: the templates for cards, pop-up and purchase window, the
 * store's systems, and the scroll view with its four sections. BuildStoreScreen registers the
 * templates, creates the systems, then builds the screen from the outside in and hands the
 * finished parts to the two controllers. It creates no cards itself; StoreController spawns them
 * later into the grids made here. The scroll to a section depends on the pivots and on the
 * block-and-grid nesting chosen here, so those must change together with StoreController.
 */
#include "game/mainmenu/StoreScreenBuilder.h"

#include <string>

#include "engine/core/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/mainmenu/CharacterStoreCard.h"
#include "game/mainmenu/DailyDealsController.h"
#include "game/mainmenu/DailyDealsManager.h"
#include "game/mainmenu/StoreDatas.h"
#include "game/mainmenu/FeedbackPopUp.h"
#include "game/mainmenu/PurchaseWindow.h"
#include "game/mainmenu/StoreController.h"
#include "game/mainmenu/StoreSystem.h"
#include "game/menu/UiKit.h"

namespace Quellor::Game {

namespace {

using Engine::GameObject;
using Engine::Vector2;

constexpr Engine::Color Light = UiKit::LightText;
constexpr Engine::Color GoldText = UiKit::GoldText;
const Engine::Color ScreenColor{0.1f, 0.12f, 0.18f, 1.0f};
const Engine::Color HeaderColor{0.16f, 0.19f, 0.27f, 1.0f};
const Engine::Color PriceBarColor{0.05f, 0.06f, 0.09f, 0.75f};
const Engine::Color ButtonColor{0.24f, 0.47f, 0.85f, 1.0f};
const Engine::Color BuyColor{0.25f, 0.64f, 0.3f, 1.0f};

// The store's labels: bold, shrinking down to 14 points to fit.
UiKit::TextStyle Style(int fontSize, Engine::TextAnchor alignment, Engine::Color color = Light) {
    return {fontSize, alignment, color, true, 14};
}

// The store's buttons carry a 26-point label, 12 by 8 points inside them.
Engine::Button& StoreButton(const std::string& name, Engine::Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                            Engine::Color color, const std::string& label) {
    BaseButton& button =
        UiKit::Button(name, parent, anchor, position, size, color, label, Style(26, Engine::TextAnchor::MiddleCenter), {12, 8});
    // UiKit hands back the BaseButton; callers need the engine's Button on the same object to add
    // click listeners.
    return *button.GetComponent<Engine::Button>();
}

// A card: the product's picture, its name, and its price on a dark bar with the currency icon.
template <class Card>
GameObject& BuildCard(const char* name, Engine::Transform* parent) {
    // Works for any Card with StoreCard's public fields, since it links the parts it builds
    // straight into them. The product's own picture, name and price are not known yet; the card's
    // Init sets them when the card is used.
    auto& root = GameObject::Create<Engine::RectTransform>(name, parent);
    Engine::RectTransform& rect = *Engine::RectTransform::Of(root);
    // SpawnStoreCard reads this size back and makes it the cell size of the grid.
    rect.SetSizeDelta({StoreScreenBuilder::CardWidth, StoreScreenBuilder::CardHeight});
    auto& background = root.AddComponent<Engine::Image>();
    background.SetSprite("rounded");
    root.AddComponent<Engine::Button>();
    auto& card = root.AddComponent<Card>();
    card.clickSound = UiKit::Sound("click");
    card.buttonId = name;
    card.parent = &rect;
    // The card's background is the root's own image, not a child, so a colour change there leaves
    // the picture and the texts alone.
    card.parentImage = &background;
    card.canvasGroup = &root.AddComponent<Engine::CanvasGroup>();
    card.highlightColor = {0.82f, 0.82f, 0.82f, 1.0f};
    Engine::Transform* t = &root.transform();
    card.itemImage = &UiKit::Image("Item", t, {0.5f, 1}, {0, -64}, {104, 104}, "");
    card.itemImage->preserveAspect = true;
    card.nameText = &UiKit::Label("Name", t, {0.5f, 1}, {0, -136}, {150, 30}, "", Style(22, Engine::TextAnchor::MiddleCenter));
    // The price row centres itself, so a free product's "Free" stands in the middle without an icon.
    auto& bar = UiKit::Image("PriceBar", t, {0.5f, 0}, {0, 26}, {144, 40}, "rounded", PriceBarColor);
    // The icon of 30, the gap of 4 and the text of 76 take 110 of the bar's 144, so a priced card
    // leaves 17 free on each side.
    UiKit::Row(bar.gameObject(), 4, Engine::TextAnchor::MiddleCenter);
    card.costIcon = &UiKit::Image("CostIcon", &bar.transform(), {0.5f, 0.5f}, {0, 0}, {30, 30}, "");
    card.costText =
        &UiKit::Label("Cost", &bar.transform(), {0.5f, 0.5f}, {0, 0}, {76, 34}, "", Style(24, Engine::TextAnchor::MiddleCenter));
    return root;
}

GameObject& BuildFeedbackPopUp(Engine::Transform* parent) {
    auto& root = GameObject::Create<Engine::RectTransform>("FeedbackPopUp", parent);
    Engine::RectTransform& rect = *Engine::RectTransform::Of(root);
    // Both anchors sit at the parent's top middle, so the pop-up keeps its distance of 150 from
    // the top whatever the screen's height.
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rect.SetAnchoredPosition({0, -150});
    rect.SetSizeDelta({440, 64});
    auto& popUp = root.AddComponent<FeedbackPopUp>();
    popUp.parent = &rect;
    // The back is made before the text so that the text lies over it.
    UiKit::Image("Back", &root.transform(), {0.5f, 0.5f}, {0, 0}, {440, 64}, "rounded", {0.05f, 0.06f, 0.09f, 0.9f});
    popUp.popUpText = &UiKit::Label("Text", &root.transform(), {0.5f, 0.5f}, {0, 0}, {420, 56}, "",
                                    Style(28, Engine::TextAnchor::MiddleCenter));
    return root;
}

GameObject& BuildPurchaseWindow(Engine::Transform* parent) {
    auto& root = GameObject::Create<Engine::RectTransform>("PurchaseWindow", parent);
    Engine::RectTransform& rect = *Engine::RectTransform::Of(root);
    // Anchors in opposite corners with a zero size delta make the window exactly as large as its
    // parent.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    root.AddComponent<Engine::CanvasGroup>();
    auto& window = root.AddComponent<PurchaseWindow>();
    // The dimmed backdrop takes the touches meant for the screen behind.
    auto& dim = UiKit::Stretched("Dim", &root.transform()).gameObject().AddComponent<Engine::Image>();
    dim.SetSprite("white");
    dim.SetColor({0, 0, 0, 0.6f});
    // Made after the backdrop, so the panel and its buttons lie over it and still get their
    // touches.
    auto& panel = UiKit::Rect("Panel", &root.transform(), {0.5f, 0.5f}, {0, 0}, {460, 440});
    // Here parent is the panel, not the root as in the card and the pop-up, so moving or scaling
    // it leaves the backdrop in place.
    window.parent = &panel;
    auto& panelImage = panel.gameObject().AddComponent<Engine::Image>();
    panelImage.SetSprite("panel");
    Engine::Transform* p = &panel;
    window.bannerImage = &UiKit::Image("Banner", p, {0.5f, 1}, {0, -60}, {460, 120}, "rounded");
    // The item's centre, 70 below the panel's top, falls inside the banner's 120, so the picture
    // overlaps the banner and has to be made after it.
    window.itemImage = &UiKit::Image("Item", p, {0.5f, 1}, {0, -70}, {120, 120}, "");
    window.itemImage->preserveAspect = true;
    window.confirmText =
        &UiKit::Label("Confirm", p, {0.5f, 0.5f}, {0, 10}, {410, 130}, "", Style(28, Engine::TextAnchor::MiddleCenter));
    // The two buttons mirror each other at -104 and 104: with a width of 190 each reaches to 9
    // from the middle, which leaves a gap of 18 between them.
    Engine::Button& buy = StoreButton("BuyButton", p, {0.5f, 0}, {-104, 64}, {190, 76}, BuyColor, "Buy");
    // The listeners hold a handle instead of a reference, so a click that comes after the window
    // is gone finds null and does nothing.
    Engine::Handle<PurchaseWindow> handle(&window);
    buy.onClick.AddListener(window, [handle] {
        if (PurchaseWindow* w = handle.Get()) w->OnPurchaseButtonClicked();
    });
    Engine::Button& cancel = StoreButton("CancelButton", p, {0.5f, 0}, {104, 64}, {190, 76}, {0.45f, 0.47f, 0.52f, 1}, "Cancel");
    cancel.onClick.AddListener(window, [handle] {
        if (PurchaseWindow* w = handle.Get()) w->Close();
    });
    return root;
}

void RegisterIfMissing(const char* name, Engine::Prefab::Builder builder) {
    // A name that is already registered keeps its first builder, so the screen can be built again,
    // and a template registered earlier under the same name wins.
    if (!Engine::Prefabs::Has(name)) Engine::Prefabs::Register(name, std::move(builder));
}

// A section block: its title row and the grid of its cards, stacked by the content's layout.
Engine::RectTransform& BuildSection(const std::string& name, Engine::Transform& content, const std::string& title,
                                    Engine::Text** sideText = nullptr) {
    // Returns the grid rather than the block, because cards are spawned into the grid; callers
    // that need the whole section take the grid's parent, so the grid must stay a direct child of
    // the block.
    auto& block = GameObject::Create<Engine::RectTransform>(name, &content);
    Engine::RectTransform& blockRect = *Engine::RectTransform::Of(block);
    // Anchored at its bottom edge, as the scroll to a section measures it.
    blockRect.SetPivot({0.5f, 0});
    auto& stack = block.AddComponent<Engine::VerticalLayoutGroup>();
    stack.SetSpacing(8);
    stack.SetChildControlWidth(true);
    // The stack sets its children's heights from their preferred sizes and, with no forced
    // expansion, gives them no extra. With two rows of cards the block is 46 for the header, 8 for
    // the gap and two card heights plus 12 for the grid.
    stack.SetChildControlHeight(true);
    stack.SetChildForceExpandWidth(true);
    stack.SetChildForceExpandHeight(false);
    auto& header = GameObject::Create<Engine::RectTransform>("Header", &block.transform());
    header.AddComponent<Engine::LayoutElement>().SetPreferredHeight(46);
    auto& headerImage = header.AddComponent<Engine::Image>();
    headerImage.SetSprite("rounded");
    headerImage.SetColor(HeaderColor);
    // The header takes no touches itself, so a drag that starts on it goes to the scroll area
    // behind.
    headerImage.raycastTarget = false;
    auto& titleText = UiKit::Label("Title", &header.transform(), {0, 0.5f}, {130, 0}, {240, 40}, title,
                                   Style(28, Engine::TextAnchor::MiddleLeft, GoldText));
    (void)titleText;
    // The label on the right is made only for a caller that passes a pointer, which then receives
    // it; the other sections have just a title.
    if (sideText != nullptr)
        *sideText = &UiKit::Label("Side", &header.transform(), {1, 0.5f}, {-110, 0}, {200, 40}, "",
                                  Style(24, Engine::TextAnchor::MiddleRight));
    auto& grid = GameObject::Create<Engine::RectTransform>("Grid", &block.transform());
    auto& layout = grid.AddComponent<Engine::GridLayoutGroup>();
    // A starting size; SpawnStoreCard replaces it with the size of the cards it spawns.
    layout.SetCellSize({StoreScreenBuilder::CardWidth, StoreScreenBuilder::CardHeight});
    layout.SetSpacing({10, 12});
    layout.SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
    // Three columns and as many rows as needed: seven cards make rows of three, three and one, the
    // last one centred.
    layout.SetConstraintCount(3);
    layout.SetChildAlignment(Engine::TextAnchor::UpperCenter);
    return *Engine::RectTransform::Of(grid);
}

} // namespace

void StoreScreenBuilder::RegisterTemplates() {
    // StoreController finds card templates by the cardTemplate text of the catalogue, so a
    // configuration has to use one of the registered names or its section gets no cards.
    RegisterIfMissing(StoreCardTemplate,
                      [](Engine::Transform* parent) -> GameObject& { return BuildCard<StoreCard>(StoreCardTemplate, parent); });
    RegisterIfMissing(CharacterStoreCardTemplate, [](Engine::Transform* parent) -> GameObject& {
        return BuildCard<CharacterStoreCard>(CharacterStoreCardTemplate, parent);
    });
    RegisterIfMissing(FeedbackPopUpTemplate, BuildFeedbackPopUp);
    RegisterIfMissing(PurchaseWindowTemplate, BuildPurchaseWindow);
}

StoreController& BuildStoreScreen(Engine::Transform& parent) {
    // Comes first because the feedback template is looked up just below and kept in the store
    // system.
    StoreScreenBuilder::RegisterTemplates();
    // The store and the deals live beside the screen, active while the screen is switched off.
    auto& systems = GameObject::Create("StoreSystems");
    auto& store = systems.AddComponent<StoreSystem>();
    // Points at the shared catalogue, which outlives the component.
    store.datas = &StoreDatas::Game();
    store.feedbackPopUpTemplate = Engine::Prefabs::Find(StoreScreenBuilder::FeedbackPopUpTemplate);
    systems.AddComponent<DailyDealsManager>();
    Engine::RectTransform& screen = UiKit::Stretched("StoreScreen", &parent);
    auto& background = screen.gameObject().AddComponent<Engine::Image>();
    background.SetSprite("white");
    background.SetColor(ScreenColor);
    Engine::Transform* s = &screen;

    // The title bar with the back button.
    auto& bar = UiKit::Image("TopBar", s, {0.5f, 1}, {0, -45}, {540, 90}, "white", HeaderColor);
    // UiKit::Image made the bar 540 wide around the top middle. Anchoring it to both top corners
    // makes its width follow the screen, and the size delta then means no extra width and a height
    // of 90.
    Engine::RectTransform::Of(bar.gameObject())->SetAnchors({0, 1}, {1, 1});
    Engine::RectTransform::Of(bar.gameObject())->SetSizeDelta({0, 90});
    UiKit::Label("Title", &bar.transform(), {0.5f, 0.5f}, {0, 0}, {240, 60}, "Store",
                 Style(38, Engine::TextAnchor::MiddleCenter, GoldText));
    Engine::Button& back = StoreButton("BackButton", &bar.transform(), {0, 0.5f}, {74, 0}, {120, 62}, ButtonColor, "Back");

    // The scroll view: a masked viewport and a content that grows with its sections.
    Engine::RectTransform& scrollRoot = UiKit::Stretched("Scroll", s, {0, 0}, {0, -96});
    auto& scroll = scrollRoot.gameObject().AddComponent<Engine::ScrollRect>();
    scroll.horizontal = false;
    // An invisible image that fills the scroll area, so a drag that starts between the cards still
    // has something to hit.
    auto& hit = scrollRoot.gameObject().AddComponent<Engine::Image>();
    hit.SetSprite("white");
    hit.SetColor({0, 0, 0, 0});
    Engine::RectTransform& viewport = UiKit::Stretched("Viewport", &scrollRoot);
    viewport.gameObject().AddComponent<Engine::RectMask2D>();
    auto& contentObject = GameObject::Create<Engine::RectTransform>("Content", &viewport);
    Engine::RectTransform& content = *Engine::RectTransform::Of(contentObject);
    // Anchored and pivoted at the top, the content grows downwards, and its anchored y is the
    // distance scrolled. CenterOnTarget computes its goal on that basis.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 0});
    auto& stack = contentObject.AddComponent<Engine::VerticalLayoutGroup>();
    stack.SetPadding(Engine::RectOffset{10, 10, 8, 24});
    stack.SetSpacing(18);
    stack.SetChildControlWidth(true);
    stack.SetChildControlHeight(true);
    stack.SetChildForceExpandWidth(true);
    stack.SetChildForceExpandHeight(false);
    // The fitter gives the content the height its stack asks for, which sets how far it can
    // scroll: the four sections plus 32 of vertical padding and three gaps of 18, so 86 more than
    // the sections alone.
    contentObject.AddComponent<Engine::ContentSizeFitter>().SetVerticalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll.viewport = &viewport;
    scroll.content = &content;

    Engine::Text* countdown = nullptr;
    // The stack shows the sections in the order they are made, so the deals come first.
    // BuildSection also fills countdown with the label at the right of the title row.
    Engine::RectTransform& deals = BuildSection("DailyDeals", content, "Daily Deals", &countdown);
    auto& controller = screen.gameObject().AddComponent<StoreController>();
    controller.scrollRect = &scroll;
    controller.chestsParent = &BuildSection("Chests", content, "Chests");
    controller.goldsParent = &BuildSection("Golds", content, "Gold");
    controller.gemsParent = &BuildSection("Gems", content, "Gems");
    controller.safeArea = &UiKit::Stretched("SafeArea", s);
    // The deals have a controller of their own on the section block; StoreController gets no
    // pointer to this grid and neither fills nor clears it.
    auto& dealsPanel = deals.parent()->gameObject().AddComponent<DailyDealsController>();
    dealsPanel.dealsParent = &deals;
    dealsPanel.refreshTimeText = countdown;

    Engine::Handle<StoreController> handle(&controller);
    // The listener calls the controller, which runs backAction; until the caller sets that on the
    // returned controller, the button does nothing.
    back.onClick.AddListener(controller, [handle] {
        if (StoreController* c = handle.Get()) c->OnBackButtonClicked();
    });
    return controller;
}

} // namespace Quellor::Game
