#include "game/scenes/BattleScreens.h"

#include <string>

#include "BaseScripts/Runtime/AudioService/AudioLibrary.h"
#include "BaseScripts/Runtime/AudioService/IAudioService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/core/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/expedition/CharacterSheetUI.h"
#include "game/expedition/CombatEndAdsSection.h"
#include "game/expedition/CombatEndUI.h"
#include "game/expedition/CombatUI.h"
#include "game/expedition/DialogAnswer.h"
#include "game/menu/RewardCard.h"
#include "game/expedition/ExpeditionManager.h"
#include "game/expedition/ExpeditionRoundIndicators.h"
#include "game/expedition/FloatingTextController.h"
#include "game/expedition/GameUIController.h"
#include "game/expedition/MonsterEncounterUI.h"
#include "game/expedition/PlayerStatsUI.h"
#include "game/expedition/TrophyUI.h"
#include "game/expedition/TutorialDialog.h"
#include "game/expedition/VersusUI.h"
#include "game/menu/BaseButton.h"
#include "game/menu/GameTutorialHand.h"
#include "game/scenes/CombatEndAdsBuilder.h"

namespace Quellor::Game {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;

const Color TextColor{0.96f, 0.96f, 0.96f, 1};
const Color PanelColor{0.09f, 0.11f, 0.16f, 0.82f};
const Color ScrimColor{0.03f, 0.04f, 0.07f, 0.78f};
const Color WinColor{1.0f, 0.82f, 0.25f, 1};
const Color LoseColor{0.93f, 0.33f, 0.30f, 1};
const Color LockedColor{0.62f, 0.64f, 0.7f, 1};
const Color HeartColor{0.9f, 0.25f, 0.3f, 1};
const Color ButtonColor{0.22f, 0.55f, 0.30f, 1};
// Shown for a player without an icon of their own.
const char* const DefaultAvatar = "star";

RectTransform& Rect(const std::string& name, Engine::Transform& parent, Vector2 anchor, Vector2 position, Vector2 size,
                    Vector2 pivot = {0.5f, 0.5f}) {
    auto& go = GameObject::Create<RectTransform>(name, &parent);
    RectTransform& rect = *RectTransform::Of(go);
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

RectTransform& Stretch(const std::string& name, Engine::Transform& parent) {
    auto& go = GameObject::Create<RectTransform>(name, &parent);
    RectTransform& rect = *RectTransform::Of(go);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    return rect;
}

Engine::Image& Picture(GameObject& go, const std::string& sprite, Color color, bool raycast = false) {
    auto& image = go.AddComponent<Engine::Image>();
    image.SetSprite(sprite);
    image.SetColor(color);
    image.raycastTarget = raycast;
    return image;
}

Engine::Text& Label(GameObject& go, const std::string& text, int size,
                    Engine::TextAnchor align = Engine::TextAnchor::MiddleCenter, Color color = TextColor) {
    auto& label = go.AddComponent<Engine::Text>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetAlignment(align);
    label.SetColor(color);
    label.raycastTarget = false;
    return label;
}

// A player's name: it may come from another player, so it is shown as typed, on one line.
Engine::Text& NameLabel(GameObject& go, int size, Engine::TextAnchor align) {
    Engine::Text& label = Label(go, "", size, align);
    label.SetSupportRichText(false);
    label.SetWordWrap(false);
    label.SetOverflowMode(Engine::TextOverflow::Ellipsis);
    // Long names shrink before they are cut.
    label.SetEnableAutoSizing(true);
    label.SetFontSizeMin(16);
    label.SetFontSizeMax(size);
    return label;
}

Engine::HorizontalLayoutGroup& Row(GameObject& go, float spacing) {
    auto& row = go.AddComponent<Engine::HorizontalLayoutGroup>();
    row.SetSpacing(spacing);
    row.SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    return row;
}

// A trophy, heart or round marker: one image per state over the same place.
GameObject& BuildTrophy(Engine::Transform* parent, const char* name, const std::string& sprite, float size) {
    auto& root = GameObject::Create<RectTransform>(name, parent);
    RectTransform::Of(root)->SetSizeDelta({size, size});
    auto& trophy = root.AddComponent<TrophyUI>();
    auto state = [&](const char* part, Color color) -> Engine::Image& {
        return Picture(Stretch(part, root.transform()).gameObject(), sprite, color);
    };
    trophy.winTrophy = &state("Win", WinColor);
    trophy.loseTrophy = &state("Lose", LoseColor);
    trophy.lockedTrophy = &state("Locked", LockedColor);
    trophy.Setup(TrophyUI::State::Locked);
    return root;
}

GameObject& BuildHeart(Engine::Transform* parent) {
    GameObject& heart = BuildTrophy(parent, BattleScreens::HeartTemplate, "circle", 40);
    TrophyUI& trophy = *heart.GetComponent<TrophyUI>();
    trophy.winTrophy->SetColor(HeartColor);
    return heart;
}

GameObject& BuildRoundSpacer(Engine::Transform* parent) {
    auto& root = GameObject::Create<RectTransform>(BattleScreens::RoundSpacerTemplate, parent);
    RectTransform::Of(root)->SetSizeDelta({14, 4});
    Picture(root, "white", {1, 1, 1, 0.45f});
    return root;
}

GameObject& BuildDialogAnswer(Engine::Transform* parent) {
    auto& root = GameObject::Create<RectTransform>(BattleScreens::DialogAnswerTemplate, parent);
    RectTransform::Of(root)->SetSizeDelta({200, 56});
    Picture(root, "button", ButtonColor, true);
    root.AddComponent<Engine::Button>();
    auto& answer = root.AddComponent<DialogAnswer>();
    auto& text = Stretch("Text", root.transform());
    text.SetOffsetMin({8, 4});
    text.SetOffsetMax({-8, -4});
    Engine::Text& label = Label(text.gameObject(), "", 22);
    label.SetEnableAutoSizing(true);
    label.SetFontSizeMin(14);
    label.SetFontSizeMax(22);
    answer.answerText = &label;
    return root;
}

GameObject& BuildSmallRewardCard(Engine::Transform* parent) {
    auto& root = GameObject::Create<RectTransform>(BattleScreens::SmallRewardCardTemplate, parent);
    RectTransform::Of(root)->SetSizeDelta({96, 124});
    auto& card = root.AddComponent<RewardCard>();
    card.parent = RectTransform::Of(root);
    Picture(root, "rounded", {0.25f, 0.28f, 0.38f, 1});
    card.rewardImage = &Picture(Rect("Icon", root.transform(), {0.5f, 1}, {0, -40}, {60, 60}).gameObject(), "", Color::White());
    // The simple style only: the end screen shows a reward's name and how many were won.
    card.simpleInfoReferences.nameText = &Label(Rect("Title", root.transform(), {0.5f, 0}, {0, 40}, {90, 22}).gameObject(), "", 14);
    card.simpleInfoReferences.nameText->SetWordWrap(false);
    card.simpleInfoReferences.nameText->SetOverflowMode(Engine::TextOverflow::Ellipsis);
    card.simpleInfoReferences.amountText =
        &Label(Rect("Count", root.transform(), {0.5f, 0}, {0, 15}, {90, 26}).gameObject(), "", 22);
    return root;
}

void RegisterTemplates() {
    auto once = [](const char* name, Engine::Prefab::Builder builder) {
        if (!Engine::Prefabs::Has(name)) Engine::Prefabs::Register(name, std::move(builder));
    };
    once(BattleScreens::TrophyTemplate,
         [](Engine::Transform* p) -> GameObject& { return BuildTrophy(p, BattleScreens::TrophyTemplate, "star", 44); });
    once(BattleScreens::MonsterTrophyTemplate, [](Engine::Transform* p) -> GameObject& {
        return BuildTrophy(p, BattleScreens::MonsterTrophyTemplate, "icon_goblin", 44);
    });
    once(BattleScreens::HeartTemplate, BuildHeart);
    once(BattleScreens::RoundMarkerTemplate,
         [](Engine::Transform* p) -> GameObject& { return BuildTrophy(p, BattleScreens::RoundMarkerTemplate, "", 44); });
    once(BattleScreens::RoundSpacerTemplate, BuildRoundSpacer);
    once(BattleScreens::DialogAnswerTemplate, BuildDialogAnswer);
    // The small reward card the reward configurations name for the run's end screen.
    once(BattleScreens::SmallRewardCardTemplate, BuildSmallRewardCard);
}

PlayerStatsUI& BuildPlayerStats(Engine::Transform& root) {
    RectTransform& panel = Rect("PlayerStats", root, {0, 1}, {12, -12}, {230, 52}, {0, 1});
    Picture(panel.gameObject(), "rounded", PanelColor);
    auto& stats = panel.gameObject().AddComponent<PlayerStatsUI>();
    stats.selfInitialize = true;
    RectTransform& data = Stretch("Data", panel);
    stats.dataGroup = &data.gameObject();
    Picture(Rect("HeartIcon", data, {0, 0.5f}, {28, 0}, {30, 30}).gameObject(), "circle", HeartColor);
    stats.healthText =
        &Label(Rect("Lives", data, {0, 0.5f}, {78, 0}, {60, 40}).gameObject(), "0", 28, Engine::TextAnchor::MiddleLeft);
    Picture(Rect("GoldIcon", data, {0, 0.5f}, {130, 0}, {30, 30}).gameObject(), "coin", Color::White());
    stats.goldText =
        &Label(Rect("Gold", data, {0, 0.5f}, {184, 0}, {76, 40}).gameObject(), "0", 28, Engine::TextAnchor::MiddleLeft);
    return stats;
}

ExpeditionRoundIndicators& BuildRoundStrip(Engine::Transform& root) {
    RectTransform& strip = Rect("RoundIndicators", root, {0.5f, 1}, {0, -104}, {320, 56});
    auto& indicators = strip.gameObject().AddComponent<ExpeditionRoundIndicators>();
    RectTransform& markers = Stretch("Markers", strip);
    Row(markers.gameObject(), 0);
    indicators.indicatorsParent = &markers;
    // The pin rides on the current marker: a bright arrow under it.
    RectTransform& pin = Rect("Pin", strip, {0.5f, 0.5f}, {0, 0}, {44, 44});
    Picture(Rect("Arrow", pin, {0.5f, 0.5f}, {0, -36}, {22, 22}).gameObject(), "arrow", WinColor)
        .rectTransform()
        ->SetLocalEulerAngles({0, 0, 90});
    pin.gameObject().SetActive(false);
    indicators.pinTransform = &pin;
    indicators.monsterRoundSprite = "icon_goblin";
    indicators.enemyRoundSprite = "icon_barbarian";
    indicators.expeditionStartIndicator = "star";
    indicators.trophyUI = Engine::Prefabs::Find(BattleScreens::RoundMarkerTemplate);
    indicators.betweenRoundsIndicator = Engine::Prefabs::Find(BattleScreens::RoundSpacerTemplate);
    return indicators;
}

::CombatUI& BuildCombatHud(Engine::Transform& root) {
    RectTransform& hud = Stretch("CombatUI", root);
    auto& group = hud.gameObject().AddComponent<Engine::CanvasGroup>();
    group.blocksRaycasts = false;
    auto& combat = hud.gameObject().AddComponent<::CombatUI>();
    combat.canvasGroup = &group;
    combat.monsterIcon = "icon_goblin";

    RectTransform& enemy = Rect("EnemyStats", hud, {1, 1}, {-12, -12}, {262, 52}, {1, 1});
    Picture(enemy.gameObject(), "rounded", PanelColor);
    auto& stats = enemy.gameObject().AddComponent<PlayerStatsUI>();
    stats.avatarImage = &Picture(Rect("Avatar", enemy, {1, 0.5f}, {-28, 0}, {40, 40}).gameObject(), "", Color::White());
    stats.playerNameText =
        &NameLabel(Rect("Name", enemy, {0, 0.5f}, {89, 0}, {162, 40}).gameObject(), 22, Engine::TextAnchor::MiddleRight);
    combat.enemyStats = &stats;
    RectTransform& round = Rect("Round", hud, {0.5f, 1}, {0, -96}, {220, 44});
    Picture(round.gameObject(), "rounded", PanelColor);
    combat.roundText = &Label(Stretch("Text", round).gameObject(), "Round 1", 28);
    hud.gameObject().SetActive(false);
    return combat;
}

RectTransform& VersusCard(const char* name, Engine::Transform& slot, Engine::Image*& icon, Engine::Text*& label, Color tint) {
    RectTransform& card = Rect(name, slot, {0.5f, 0.5f}, {0, 0}, {360, 250});
    Picture(card.gameObject(), "rounded", tint);
    icon = &Picture(Rect("Icon", card, {0.5f, 1}, {0, -85}, {120, 120}).gameObject(), "", Color::White());
    label = &NameLabel(Rect("Name", card, {0.5f, 0}, {0, 42}, {330, 44}).gameObject(), 30, Engine::TextAnchor::MiddleCenter);
    return card;
}

VersusUI& BuildVersus(Engine::Transform& root) {
    RectTransform& screen = Stretch("VersusUI", root);
    auto& versus = screen.gameObject().AddComponent<VersusUI>();
    versus.canvasGroup = &screen.gameObject().AddComponent<Engine::CanvasGroup>();
    versus.defaultIcon = DefaultAvatar;
    // The halves wait beyond the top and bottom edges and slide in to meet in the middle.
    RectTransform& up = Rect("BackgroundUp", screen, {0.5f, 1}, {0, 0}, {540, 480}, {0.5f, 0});
    up.SetAnchors({0, 1}, {1, 1});
    up.SetSizeDelta({0, 480});
    Picture(up.gameObject(), "white", {0.52f, 0.2f, 0.2f, 1});
    RectTransform& down = Rect("BackgroundBottom", screen, {0.5f, 0}, {0, 0}, {540, 480}, {0.5f, 1});
    down.SetAnchors({0, 0}, {1, 0});
    down.SetSizeDelta({0, 480});
    Picture(down.gameObject(), "white", {0.18f, 0.3f, 0.55f, 1});
    versus.background_up = &up;
    versus.background_bottom = &down;

    // The player below, the opponent above, as the board has them.
    RectTransform& playerSlot = Rect("PlayerSlot", screen, {0.5f, 0.5f}, {0, -215}, {360, 250});
    RectTransform& enemySlot = Rect("EnemySlot", screen, {0.5f, 0.5f}, {0, 215}, {360, 250});
    Engine::Image* icon = nullptr;
    Engine::Text* label = nullptr;
    versus.leftPanel = &VersusCard("PlayerCard", playerSlot, icon, label, {0.1f, 0.16f, 0.3f, 0.95f});
    versus.playerIcon = icon;
    versus.playerNameText = label;
    versus.rightPanel = &VersusCard("EnemyCard", enemySlot, icon, label, {0.3f, 0.1f, 0.1f, 0.95f});
    versus.enemyIcon = icon;
    versus.enemyNameText = label;

    RectTransform& vs = Rect("Versus", screen, {0.5f, 0.5f}, {0, 0}, {140, 100});
    versus.vsGroup = &vs.gameObject().AddComponent<Engine::CanvasGroup>();
    Picture(vs.gameObject(), "circle", {0.1f, 0.1f, 0.12f, 1});
    Label(Stretch("Text", vs).gameObject(), "VS", 52, Engine::TextAnchor::MiddleCenter, WinColor)
        .SetFontStyle(Engine::FontStyle::Bold);
    screen.gameObject().SetActive(false);
    return versus;
}

MonsterEncounterUI& BuildMonsterEncounter(Engine::Transform& root) {
    RectTransform& holder = Stretch("MonsterEncounterUI", root);
    auto& encounter = holder.gameObject().AddComponent<MonsterEncounterUI>();
    RectTransform& panel = Stretch("Panel", holder);
    encounter.panelGroup = &panel.gameObject().AddComponent<Engine::CanvasGroup>();
    Picture(panel.gameObject(), "white", ScrimColor);
    encounter.screenGlow = &Picture(Stretch("Glow", panel).gameObject(), "white", {0.6f, 0.08f, 0.08f, 0.45f});
    RectTransform& banner = Rect("MainSection", panel, {0.5f, 0.5f}, {0, 40}, {400, 300});
    encounter.mainSection = &banner;
    encounter.mainSectionCanvasGroup = &banner.gameObject().AddComponent<Engine::CanvasGroup>();
    Picture(banner.gameObject(), "rounded", {0.22f, 0.06f, 0.06f, 0.95f});
    Picture(Rect("Monster", banner, {0.5f, 1}, {0, -95}, {140, 140}).gameObject(), "icon_goblin", Color::White());
    Engine::Text& title = Label(Rect("Title", banner, {0.5f, 0}, {0, 84}, {390, 48}).gameObject(), "Monster Encounter!", 32,
                                Engine::TextAnchor::MiddleCenter, WinColor);
    title.SetFontStyle(Engine::FontStyle::Bold);
    title.SetEnableAutoSizing(true);
    title.SetFontSizeMin(20);
    title.SetFontSizeMax(32);
    title.SetWordWrap(false);
    Label(Rect("Subtitle", banner, {0.5f, 0}, {0, 34}, {380, 32}).gameObject(), "A horde blocks the way", 22);
    panel.gameObject().SetActive(false);
    return encounter;
}

CombatEndUI& BuildCombatEnd(Engine::Transform& root) {
    RectTransform& screen = Stretch("CombatEndUI", root);
    auto& end = screen.gameObject().AddComponent<CombatEndUI>();
    end.canvasGroup = &screen.gameObject().AddComponent<Engine::CanvasGroup>();
    Picture(screen.gameObject(), "white", ScrimColor, true);

    // Pivoted at its foot, so that the move away at the run's end takes it wholly off the top.
    RectTransform& banners = Rect("WinLose", screen, {0.5f, 0.5f}, {0, 190}, {480, 120}, {0.5f, 0});
    end.winLoseParent = &banners;
    RectTransform& win = Stretch("Win", banners);
    Label(win.gameObject(), "Victory!", 64, Engine::TextAnchor::MiddleCenter, WinColor).SetFontStyle(Engine::FontStyle::Bold);
    RectTransform& lose = Stretch("Lose", banners);
    Label(lose.gameObject(), "Defeat", 64, Engine::TextAnchor::MiddleCenter, LoseColor).SetFontStyle(Engine::FontStyle::Bold);
    end.winGroup = &win.gameObject();
    end.loseGroup = &lose.gameObject();

    RectTransform& trophies = Rect("Trophies", screen, {0.5f, 0.5f}, {0, 90}, {520, 56});
    Row(trophies.gameObject(), 6);
    end.trophiesParent = &trophies;
    end.trophyPrefab = Engine::Prefabs::Find(BattleScreens::TrophyTemplate);
    end.monsterPrefab = Engine::Prefabs::Find(BattleScreens::MonsterTrophyTemplate);

    RectTransform& hearts = Rect("Hearts", screen, {0.5f, 0.5f}, {0, -20}, {520, 50});
    Row(hearts.gameObject(), 8);
    end.heartsParent = &hearts;
    end.heartsCanvasGroup = &hearts.gameObject().AddComponent<Engine::CanvasGroup>();
    end.heartPrefab = Engine::Prefabs::Find(BattleScreens::HeartTemplate);

    RectTransform& rewards = Rect("Rewards", screen, {0.5f, 0.5f}, {0, -210}, {520, 252});
    end.rewardsParent = &rewards;
    auto& grid = rewards.gameObject().AddComponent<Engine::GridLayoutGroup>();
    grid.SetCellSize({96, 124});
    grid.SetSpacing({8, 4});
    grid.SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(5);
    grid.SetChildAlignment(Engine::TextAnchor::UpperCenter);
    end.rewardsCanvasGroup = &rewards.gameObject().AddComponent<Engine::CanvasGroup>();
    end.rewardsCanvasGroup->alpha = 0;
    rewards.gameObject().SetActive(false);

    RectTransform& cups = Rect("Cups", screen, {0.5f, 0.5f}, {0, 150}, {220, 64});
    end.cupCanvasGroup = &cups.gameObject().AddComponent<Engine::CanvasGroup>();
    end.cupCanvasGroup->alpha = 0;
    Picture(cups.gameObject(), "rounded", PanelColor);
    Picture(Rect("Cup", cups, {0, 0.5f}, {36, 0}, {44, 44}).gameObject(), "star", WinColor);
    end.cupText = &Label(Rect("Count", cups, {0, 0.5f}, {130, 0}, {150, 50}).gameObject(), "0", 36);
    cups.gameObject().SetActive(false);

    RectTransform& button = Rect("Continue", screen, {0.5f, 0.5f}, {0, -400}, {260, 76});
    Picture(button.gameObject(), "button", ButtonColor, true);
    auto& engineButton = button.gameObject().AddComponent<Engine::Button>();
    button.gameObject().AddComponent<BaseButton>().buttonId = "combat_end_continue";
    end.continueButton = &engineButton;
    end.continueButtonCanvasGroup = &button.gameObject().AddComponent<Engine::CanvasGroup>();
    end.buttonText = &Label(Stretch("Text", button).gameObject(), "Continue", 32);
    engineButton.onClick.AddListener(end, [&end] { end.OnButtonClick(); });
    end.adsSection = &CombatEndAdsBuilder::Build(screen);
    screen.gameObject().SetActive(false);
    return end;
}

TutorialDialog& BuildTutorialDialog(Engine::Transform& root) {
    RectTransform& holder = Rect("TutorialDialog", root, {0.5f, 0}, {0, 24}, {520, 270}, {0.5f, 0});
    auto& dialog = holder.gameObject().AddComponent<TutorialDialog>();
    RectTransform& box = Stretch("Box", holder);
    dialog.dialogParent = &box;
    dialog.canvasGroup = &box.gameObject().AddComponent<Engine::CanvasGroup>();
    dialog.canvasGroup->alpha = 0;
    Picture(box.gameObject(), "rounded", {0.12f, 0.14f, 0.22f, 0.96f}, true);
    dialog.characterImage =
        &Picture(Rect("Character", box, {0, 1}, {76, -76}, {120, 120}).gameObject(), "icon_swordmaster", Color::White());
    RectTransform& text = Rect("Text", box, {0, 1}, {148, -16}, {356, 128}, {0, 1});
    dialog.dialogText = &Label(text.gameObject(), "", 22, Engine::TextAnchor::UpperLeft);
    // High enough in the box for a tutorial's tap hand to hang below an answer on screen.
    RectTransform& answers = Rect("Answers", box, {0.5f, 0}, {0, 90}, {500, 60});
    Row(answers.gameObject(), 12);
    dialog.answerParent = &answers;
    dialog.dialogAnswer = Engine::Prefabs::Find(BattleScreens::DialogAnswerTemplate);
    box.gameObject().SetActive(false);
    return dialog;
}

GameTutorialHand& BuildTutorialHand(Engine::Transform& canvas) {
    // Directly under the canvas: the hand places itself in the canvas's units.
    RectTransform& holder = Stretch("TutorialHand", canvas);
    auto& hand = holder.gameObject().AddComponent<GameTutorialHand>();
    RectTransform& handRect = Rect("Hand", holder, {0, 0}, {0, 0}, {90, 90}, {0.3f, 0.9f});
    hand.handTransform = &handRect;
    hand.handImage = &Picture(handRect.gameObject(), "hand", Color::White());
    return hand;
}

void WireBattleMusic() {
    auto* audio = Tovane::BaseServices::TovaneServices::AudioService();
    auto* library = audio != nullptr ? audio->Library() : nullptr;
    ExpeditionManager* run = Engine::FindObjectOfType<ExpeditionManager>();
    if (run == nullptr || run->mainMusic != nullptr) return;
    run->mainMusic = library != nullptr ? library->FindMusic(BattleScreens::BattleMusic) : nullptr;
    if (run->mainMusic == nullptr && library != nullptr)
        Engine::Log::Warning(std::string("No music '") + BattleScreens::BattleMusic +
                             "' in the audio library: the run plays without music");
}

} // namespace

void BattleScreens::Build(Engine::Transform& canvas) {
    RegisterTemplates();
    RectTransform& root = Stretch("BattleScreens", canvas);
    // Below the damage numbers and floating texts, which show over the fight's HUD.
    root.SetSiblingIndex(0);
    auto& controller = root.gameObject().AddComponent<GameUIController>();
    controller.playerStatsUI = &BuildPlayerStats(root);
    BuildRoundStrip(root);
    controller.combatUI = &BuildCombatHud(root);
    controller.combatEndUI = &BuildCombatEnd(root);
    controller.versusUI = &BuildVersus(root);
    controller.monsterEncounterUI = &BuildMonsterEncounter(root);
    controller.tutorialDialog = &BuildTutorialDialog(root);
    controller.tutorialHand = &BuildTutorialHand(canvas);
    controller.floatingTextController = canvas.gameObject().GetComponentInChildren<FloatingTextController>();
    WireBattleMusic();
}

} // namespace Quellor::Game
