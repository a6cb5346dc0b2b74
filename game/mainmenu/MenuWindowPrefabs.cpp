/*
 * Builds the templates of the menu's settings, profile and news windows, together with the smaller
 * parts they show. Each Build function creates an object tree under the given parent, adds the
 * component that runs it and hands that component pointers to its texts, images and controls, so
 * the components need not search for them. RegisterAll ties the functions to their template names.
 * Two of the windows look up a part by name while they are built, which is why the parts have to
 * be registered by then.
 */
#include "game/mainmenu/MenuWindowPrefabs.h"

#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/mainmenu/CommunityButton.h"
#include "game/mainmenu/MenuAssets.h"
#include "game/mainmenu/WindowUi.h"
#include "game/mainmenu/PlayerIconSlot.h"
#include "game/mainmenu/SettingsButton.h"
#include "game/mainmenu/SettingsWindow.h"
#include "game/mainmenu/UpdateLogItem.h"
#include "game/mainmenu/UpdateLogWindow.h"
#include "game/mainmenu/UsernameWindow.h"
#include "game/online/PlayerNameLimit.h"
#include "game/menu/RotateOverTime.h"

namespace Quellor::Game {

namespace {

using namespace WindowUi;
using Engine::TextAnchor;
using Engine::Vector2;

constexpr float PanelWidth = 490; // the 540 reference width less the side insets of 25

// A title across the panel's top and a close control in its corner that closes `window`.
void AddHeader(Engine::RectTransform& panel, const std::string& title, Tovane::BaseServices::Windows::Window& window) {
    // 140 less than the panel keeps the centred title clear of the close button: 490 - 140 = 350
    // leaves 70 on each side, exactly the button's 60 plus its inset of 10.
    AddText(Rect("Title", panel, {0.5f, 1}, {0, -18}, {PanelWidth - 140, 52}), title, 34, TextAnchor::MiddleCenter, TitleColor)
        .SetFontStyle(Engine::FontStyle::Bold);
    Engine::Button& close = AddButton(Rect("CloseButton", panel, {1, 1}, {-10, -10}, {60, 60}), "close", Engine::Color::White());
    // The listener holds a handle, so a click does nothing once the window is gone.
    Engine::Handle<Tovane::BaseServices::Windows::Window> handle(&window);
    close.onClick.AddListener(window, [handle] {
        if (auto* live = handle.Get()) live->Close();
    });
}

// A 0..1 slider: a track that takes touches, its fill from the left and a round handle.
Engine::Slider& AddVolumeSlider(Engine::RectTransform& rect) {
    AddImage(rect, "rounded", {0.09f, 0.1f, 0.14f, 1}, true);
    auto& slider = rect.gameObject().AddComponent<Engine::Slider>();
    // The area is 14 narrower at each end than the track, which keeps the handle's centre away
    // from the track's rounded ends.
    Engine::RectTransform& area = Fill("SlideArea", rect, 14, 0, 14, 0);
    // 8 off the top and bottom leaves a bar 28 high in the 44 high track of an audio row.
    Engine::RectTransform& fill = Fill("Fill", area, 0, 8, 0, 8);
    AddImage(fill, "rounded", {0.35f, 0.75f, 0.45f, 1});
    Engine::RectTransform& handle = Fill("Handle", area);
    handle.SetSizeDelta({44, 4}); // round: as wide as the track is tall
    AddImage(handle, "circle", Engine::Color::White());
    slider.fillRect = &fill;
    slider.handleRect = &handle;
    slider.SetMinValue(0);
    slider.SetMaxValue(1);
    return slider;
}

// An on/off switch: "OFF" underneath, the "ON" face shown while it is on.
Engine::Toggle& AddSwitch(Engine::RectTransform& rect) {
    AddImage(rect, "toggle_off", Engine::Color::White(), true);
    auto& toggle = rect.gameObject().AddComponent<Engine::Toggle>();
    // The on face covers the whole switch, so the off face beneath it can stay visible all the
    // time and only this one has to be shown or hidden.
    toggle.graphic = &AddImage(Fill("On", rect), "toggle_on", Engine::Color::White());
    return toggle;
}

// One audio row: its icon and label, its switch on the right and its slider below.
struct AudioRow {
    Engine::Image* icon;
    Engine::Toggle* toggle;
    Engine::Slider* slider;
};
// `y` is the row's offset from the panel's top, negative for downward. Of the 124 height the icon,
// label and switch use the upper 56; the slider is 44 high and 8 above the bottom, so it starts at
// 72 and leaves a gap of 16.
AudioRow AddAudioRow(Engine::RectTransform& panel, const std::string& name, const std::string& label, float y) {
    Engine::RectTransform& row = Rect(name + "Row", panel, {0.5f, 1}, {0, y}, {PanelWidth - 60, 124});
    AudioRow result{};
    // Built without a sprite; the settings window gets the on and off sprite names and the pointer
    // to this image.
    result.icon = &AddImage(Rect(name + "Icon", row, {0, 1}, {0, 0}, {56, 56}), "", Engine::Color::White());
    // Starts at 70, which is the icon's 56 and a gap of 14. It ends at 290, before the switch that
    // begins at 326 in the 430 wide row.
    AddText(Rect(name + "Label", row, {0, 1}, {70, 0}, {220, 56}), label, 28, TextAnchor::MiddleLeft);
    result.toggle = &AddSwitch(Rect(name + "Toggle", row, {1, 1}, {0, -4}, {104, 48}));
    result.slider = &AddVolumeSlider(Rect(name + "Slider", row, {0.5f, 0}, {0, 8}, {PanelWidth - 60, 44}));
    return result;
}

Engine::GameObject& BuildSettingsWindow(Engine::Transform* parent) {
    Engine::GameObject& root = WindowRoot(MenuWindowPrefabs::SettingsWindowTemplate, parent);
    auto& window = root.AddComponent<SettingsWindow>();
    // High enough for both rows: the first runs from 100 to 224 below the top and the second from
    // 250 to 374, with 26 between them and 26 left underneath.
    Engine::RectTransform& panel = Panel(root.transform(), 400);
    window.parentRect = &panel;
    AddHeader(panel, "Settings", window);
    const AudioRow music = AddAudioRow(panel, "Music", "Music", -100);
    const AudioRow sound = AddAudioRow(panel, "Sound", "Sound", -250);
    window.musicIcon = music.icon;
    window.musicToggle = music.toggle;
    window.musicSlider = music.slider;
    window.musicOnSprite = "music_on";
    window.musicOffSprite = "music_off";
    window.soundIcon = sound.icon;
    window.soundToggle = sound.toggle;
    window.soundSlider = sound.slider;
    window.soundOnSprite = "sound_on";
    window.soundOffSprite = "sound_off";
    return root;
}

Engine::GameObject& BuildPlayerIconSlot(Engine::Transform* parent) {
    auto& go = Engine::GameObject::Create<Engine::RectTransform>(MenuWindowPrefabs::PlayerIconSlotTemplate, parent);
    Engine::RectTransform& rect = *Engine::RectTransform::Of(go);
    rect.SetSizeDelta({96, 96});
    AddImage(rect, "rounded", {0.1f, 0.12f, 0.17f, 1}, true);
    go.AddComponent<Engine::Button>();
    auto& slot = go.AddComponent<PlayerIconSlot>();
    // The order of these three images matters, as later ones lie over earlier ones. The frame
    // fills the slot, the back covers all but a 6 wide border of it, and the icon sits 10 inside.
    // Created last, the frame would hide the icon.
    slot.selectedFrame = &AddImage(Fill("SelectedFrame", rect), "rounded", {1.0f, 0.8f, 0.25f, 1});
    AddImage(Fill("IconBack", rect, 6, 6, 6, 6), "rounded", {0.1f, 0.12f, 0.17f, 1});
    slot.icon = &AddImage(Fill("Icon", rect, 10, 10, 10, 10), "", Engine::Color::White());
    return go;
}

Engine::GameObject& BuildUsernameWindow(Engine::Transform* parent) {
    Engine::GameObject& root = WindowRoot(MenuWindowPrefabs::UsernameWindowTemplate, parent);
    auto& window = root.AddComponent<UsernameWindow>();
    Engine::RectTransform& panel = Panel(root.transform(), 650);
    window.popupRectTransform = &panel;
    AddHeader(panel, "Your Profile", window);

    // Starts 84 below the panel's top to leave room for the header, whose title ends at 70. The
    // form has its own group so that it can be switched off as a whole while the header and the
    // loader stay.
    Engine::RectTransform& content = Fill("Content", panel, 0, 0, 0, 84);
    window.popupContentGroup = &content.gameObject();
    AddText(Rect("NameLabel", content, {0, 1}, {24, 0}, {300, 34}), "Name", 24, TextAnchor::MiddleLeft, MutedTextColor);

    // The field spans 24 to 324 and the save button 336 to 466 in the 490 wide panel, which leaves
    // 12 between them.
    Engine::RectTransform& inputRect = Rect("UsernameInput", content, {0, 1}, {24, -40}, {300, 64});
    AddImage(inputRect, "rounded", {0.08f, 0.09f, 0.13f, 1}, true);
    auto& input = inputRect.gameObject().AddComponent<Engine::InputField>();
    // Room for spaces around a full name; the save refuses what is still too long once trimmed.
    input.SetCharacterLimit(static_cast<int>(MaxPlayerNameLength) * 2);
    // Text and placeholder share the same insets, size and alignment, so the typed name appears
    // exactly where the hint stood.
    Engine::Text& inputText = AddText(Fill("Text", inputRect, 14, 4, 14, 4), "", 26, TextAnchor::MiddleLeft);
    // Keeps the name on one line; what does not fit ends in an ellipsis instead of breaking into a
    // second line.
    inputText.SetWordWrap(false);
    inputText.SetOverflowMode(Engine::TextOverflow::Ellipsis);
    input.textComponent = &inputText;
    input.placeholder = &AddText(Fill("Placeholder", inputRect, 14, 4, 14, 4), "Enter a name", 26, TextAnchor::MiddleLeft,
                                 {0.5f, 0.53f, 0.6f, 1});
    window.usernameInput = &input;
    window.saveButton =
        &AddButton(Rect("SaveButton", content, {1, 1}, {-24, -40}, {130, 64}), "button", Engine::Color::White(), "Save", 26);

    Engine::Text& description = AddText(Rect("Description", content, {0.5f, 1}, {0, -112}, {PanelWidth - 48, 56}), "", 21,
                                        TextAnchor::MiddleCenter, MutedTextColor);
    // A longer message shrinks from 21 down to 14 to fit the fixed box, which cannot grow because
    // the icons start right below it.
    description.SetEnableAutoSizing(true);
    description.SetFontSizeMin(14);
    description.SetFontSizeMax(21);
    window.descriptionText = &description;

    AddText(Rect("IconsLabel", content, {0, 1}, {24, -176}, {300, 34}), "Choose an icon", 24, TextAnchor::MiddleLeft,
            MutedTextColor);
    // Sized for the grid: 4 columns of 96 with 3 gaps of 12 make 420, and 3 rows with 2 gaps make
    // 312, so 12 icons fit. Changing the cell size, the spacing or the column count means changing
    // this size as well.
    Engine::RectTransform& icons = Rect("PlayerIcons", content, {0.5f, 1}, {0, -220}, {420, 312});
    auto& grid = icons.gameObject().AddComponent<Engine::GridLayoutGroup>();
    grid.SetCellSize({96, 96});
    grid.SetSpacing({12, 12});
    grid.SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(4);
    window.playerIconsParent = &icons;
    // Looked up by name at build time, so the slot template has to be registered before this
    // window is built.
    window.playerIconSlotTemplate = Engine::Prefabs::Find(MenuWindowPrefabs::PlayerIconSlotTemplate);

    // A child of the panel and not of the content, so hiding the form does not hide the loader
    // with it.
    Engine::RectTransform& loader = Rect("Loader", panel, {0.5f, 0.5f}, {0, 20}, {240, 120});
    // With the pivot moved to the centre, -32 is half of the 64 height and puts the spinner's top
    // on the loader's top edge. The text takes the lower 44 of the 120, leaving a gap of 12.
    Engine::RectTransform& spinner = Rect("Spinner", loader, {0.5f, 1}, {0, -32}, {64, 64});
    spinner.SetPivot({0.5f, 0.5f}); // turns about its centre
    AddImage(spinner, "loader", Engine::Color::White());
    spinner.gameObject().AddComponent<RotateOverTime>().speed = -240;
    AddText(Rect("LoadingText", loader, {0.5f, 0}, {0, 0}, {240, 44}), "Loading...", 26, TextAnchor::MiddleCenter,
            MutedTextColor);
    window.animatedLoader = &loader.gameObject();
    return root;
}

Engine::GameObject& BuildUpdateLogItem(Engine::Transform* parent) {
    auto& go = Engine::GameObject::Create<Engine::RectTransform>(MenuWindowPrefabs::UpdateLogItemTemplate, parent);
    Engine::RectTransform& rect = *Engine::RectTransform::Of(go);
    rect.SetSizeDelta({PanelWidth - 32, 160});
    AddImage(rect, "rounded", {0.22f, 0.26f, 0.35f, 1});
    // Stacks header, date and description in the order they are created below. It controls the
    // children's size, so they take the item's full inner width and their preferred height.
    auto& column = go.AddComponent<Engine::VerticalLayoutGroup>();
    column.SetPadding({16, 16, 14, 16});
    column.SetSpacing(6);
    column.SetChildControlWidth(true);
    column.SetChildControlHeight(true);
    column.SetChildForceExpandWidth(true);
    column.SetChildForceExpandHeight(false);
    auto& item = go.AddComponent<UpdateLogItem>();

    auto& header = *Engine::RectTransform::Of(Engine::GameObject::Create<Engine::RectTransform>("Header", &rect.transform()));
    // The header's own children are placed by anchors and tell the column nothing about height, so
    // its 36 is stated here.
    header.gameObject().AddComponent<Engine::LayoutElement>().SetPreferredHeight(36);
    // The right inset of 124 is the tag's width of 116 and a gap of 8, so a long title shrinks to
    // 18 and then ends in an ellipsis before it reaches the tag.
    Engine::Text& title = AddText(Fill("Title", header, 0, 0, 124, 0), "", 26, TextAnchor::MiddleLeft, TitleColor);
    title.SetFontStyle(Engine::FontStyle::Bold);
    title.SetWordWrap(false);
    title.SetEnableAutoSizing(true);
    title.SetFontSizeMin(18);
    title.SetFontSizeMax(26);
    title.SetOverflowMode(Engine::TextOverflow::Ellipsis);
    item.titleText = &title;
    Engine::RectTransform& tag = Rect("Tag", header, {1, 0.5f}, {0, 0}, {116, 30});
    item.tagBackground = &AddImage(tag, "rounded", Engine::Color::White());
    Engine::Text& tagText = AddText(Fill("TagText", tag, 4, 0, 4, 0), "", 18, TextAnchor::MiddleCenter);
    tagText.SetFontStyle(Engine::FontStyle::Bold);
    tagText.SetEnableAutoSizing(true);
    tagText.SetFontSizeMin(11);
    tagText.SetFontSizeMax(18);
    item.tagText = &tagText;

    auto& date = *Engine::RectTransform::Of(Engine::GameObject::Create<Engine::RectTransform>("Date", &rect.transform()));
    date.gameObject().AddComponent<Engine::LayoutElement>().SetPreferredHeight(24);
    item.dateText = &AddText(date, "", 18, TextAnchor::MiddleLeft, MutedTextColor);

    // Given no fixed height, unlike the header and the date, so the item can grow with the length
    // of its description.
    auto& body = *Engine::RectTransform::Of(Engine::GameObject::Create<Engine::RectTransform>("Description", &rect.transform()));
    item.descriptionText = &AddText(body, "", 21, TextAnchor::UpperLeft);
    return go;
}

Engine::GameObject& BuildCommunityButton(Engine::Transform* parent) {
    auto& go = Engine::GameObject::Create<Engine::RectTransform>(MenuWindowPrefabs::CommunityButtonTemplate, parent);
    Engine::RectTransform& rect = *Engine::RectTransform::Of(go);
    rect.SetSizeDelta({340, 72});
    AddImage(rect, "rounded", {0.42f, 0.36f, 0.85f, 1}, true);
    go.AddComponent<Engine::Button>();
    auto& button = go.AddComponent<CommunityButton>();
    // Both turn and pulse about their centres.
    Engine::RectTransform& icon = Rect("Icon", rect, {0, 0.5f}, {40, 0}, {52, 52});
    icon.SetPivot({0.5f, 0.5f});
    button.icon = &AddImage(icon, "community_icon", Engine::Color::White()).transform();
    // Centred 139 from the right edge and 250 wide, the label ends 14 before that edge and begins
    // at 76 in the 340 wide button, 10 after the icon.
    Engine::RectTransform& label = Rect("Text", rect, {1, 0.5f}, {-139, 0}, {250, 60});
    label.SetPivot({0.5f, 0.5f});
    button.text = &AddText(label, "Join the community", 24);
    const MenuAssets& assets = MenuAssets::Game();
    // Without community data the button keeps the defaults of its invite code and link prefixes.
    if (assets.hasCommunity) {
        button.communityInviteCode = assets.community.communityInviteCode;
        button.appLinkPrefix = assets.community.appLinkPrefix;
        button.webLinkPrefix = assets.community.webLinkPrefix;
    }
    return go;
}

Engine::GameObject& BuildUpdateLogWindow(Engine::Transform* parent) {
    Engine::GameObject& root = WindowRoot(MenuWindowPrefabs::UpdateLogWindowTemplate, parent);
    auto& window = root.AddComponent<UpdateLogWindow>();
    Engine::RectTransform& panel = Panel(root.transform(), 820);
    AddHeader(panel, "What's New", window);

    // The insets are left, bottom, right and top. 84 clears the header, and 112 clears the
    // community button, which reaches from 22 to 94 above the panel's bottom.
    Engine::RectTransform& view = Fill("NewsScroll", panel, 16, 112, 16, 84);
    AddImage(view, "", {0, 0, 0, 0.15f}, true);
    view.gameObject().AddComponent<Engine::RectMask2D>();
    auto& scroll = view.gameObject().AddComponent<Engine::ScrollRect>();
    scroll.horizontal = false;
    scroll.movementType = Engine::ScrollRect::MovementType::Clamped;
    scroll.viewport = &view;
    auto& content = *Engine::RectTransform::Of(Engine::GameObject::Create<Engine::RectTransform>("NewsItems", &view.transform()));
    // Pinned to the top edge at the view's full width with no height of its own; the size fitter
    // below sets the height from the items, so the list extends downward.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 0});
    auto& column = content.gameObject().AddComponent<Engine::VerticalLayoutGroup>();
    column.SetPadding({8, 8, 8, 8});
    column.SetSpacing(12);
    // The column sets each item's width and height, so the size given in BuildUpdateLogItem does
    // not last once the item is laid out here.
    column.SetChildControlWidth(true);
    column.SetChildControlHeight(true);
    column.SetChildForceExpandWidth(true);
    column.SetChildForceExpandHeight(false);
    content.gameObject().AddComponent<Engine::ContentSizeFitter>().SetVerticalFit(
        Engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll.content = &content;

    // A pointer to the shared game assets and not a copy, so those assets have to outlive the
    // window.
    window.newsData = &MenuAssets::Game().news;
    window.newsItemTemplate = Engine::Prefabs::Find(MenuWindowPrefabs::UpdateLogItemTemplate);
    window.newsItemsParent = &content;

    // Built directly as a part of the panel, without going through the template registry. The
    // builder gives it a size but no place, so its anchors, pivot and position are set here.
    Engine::GameObject& community = BuildCommunityButton(&panel.transform());
    Engine::RectTransform& communityRect = *Engine::RectTransform::Of(community);
    communityRect.SetAnchors({0.5f, 0}, {0.5f, 0});
    communityRect.SetPivot({0.5f, 0});
    communityRect.SetAnchoredPosition({0, 22});
    return root;
}

Engine::GameObject& BuildSettingsButton(Engine::Transform* parent) {
    auto& go = Engine::GameObject::Create<Engine::RectTransform>(MenuWindowPrefabs::SettingsButtonTemplate, parent);
    Engine::RectTransform& rect = *Engine::RectTransform::Of(go);
    rect.SetSizeDelta({72, 72});
    AddImage(rect, "settings_icon", Engine::Color::White(), true);
    go.AddComponent<Engine::Button>();
    go.AddComponent<SettingsButton>();
    return go;
}

} // namespace

// Has to run before the username or the update log window is built, as these two find the icon
// slot and the log item by name.
void MenuWindowPrefabs::RegisterAll() {
    // Parts first: the windows look their parts up when they are built.
    Engine::Prefabs::Register(PlayerIconSlotTemplate, BuildPlayerIconSlot);
    Engine::Prefabs::Register(UpdateLogItemTemplate, BuildUpdateLogItem);
    Engine::Prefabs::Register(CommunityButtonTemplate, BuildCommunityButton);
    Engine::Prefabs::Register(SettingsButtonTemplate, BuildSettingsButton);
    Engine::Prefabs::Register(SettingsWindowTemplate, BuildSettingsWindow);
    Engine::Prefabs::Register(UsernameWindowTemplate, BuildUsernameWindow);
    Engine::Prefabs::Register(UpdateLogWindowTemplate, BuildUpdateLogWindow);
}

} // namespace Quellor::Game
