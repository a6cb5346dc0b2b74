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
#include "game/menu/UiKit.h"

namespace Quellor::Game {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;

constexpr Color TextColor = UiKit::LightText;
const Color PanelColor{0.09f, 0.11f, 0.16f, 0.82f};
const Color ScrimColor{0.03f, 0.04f, 0.07f, 0.78f};
const Color WinColor{1.0f, 0.82f, 0.25f, 1};
const Color LoseColor{0.93f, 0.33f, 0.30f, 1};
const Color LockedColor{0.62f, 0.64f, 0.7f, 1};
const Color HeartColor{0.9f, 0.25f, 0.3f, 1};
const Color ButtonColor{0.22f, 0.55f, 0.30f, 1};
// Shown for a player without an icon of their own.
const char* const DefaultAvatar = "star";

// A player's name: it may come from another player, so it is shown as typed, on one line.
Engine::Text& NameLabel(GameObject& go, int size, Engine::TextAnchor align) {
    Engine::Text& label = UiKit::Label(go, "", {size, align, TextColor});
    label.SetSupportRichText(false);
    label.SetWordWrap(false);
    label.SetOverflowMode(Engine::TextOverflow::Ellipsis);
    // Long names shrink before they are cut.
    label.SetEnableAutoSizing(true);
    label.SetFontSizeMin(16);
    label.SetFontSizeMax(size);
    return label;
}

// A trophy, heart or round marker: one image per state over the same place.
GameObject& BuildTrophy(Engine::Transform* parent, const char* name, const std::string& sprite, float size) {
    auto& root = GameObject::Create<RectTransform>(name, parent);
    RectTransform::Of(root)->SetSizeDelta({size, size});
    auto& trophy = root.AddComponent<TrophyUI>();
    auto state = [&](const char* part, Color color) -> Engine::Image& {
        return UiKit::Image(UiKit::Stretched(part, &root.transform()).gameObject(), sprite, color);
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
    UiKit::Image(root, "white", {1, 1, 1, 0.45f});
    return root;
}

GameObject& BuildDialogAnswer(Engine::Transform* parent) {
    auto& root = GameObject::Create<RectTransform>(BattleScreens::DialogAnswerTemplate, parent);
    RectTransform::Of(root)->SetSizeDelta({200, 56});
    UiKit::Image(root, "button", ButtonColor, true);
    root.AddComponent<Engine::Button>();
    auto& answer = root.AddComponent<DialogAnswer>();
    auto& text = UiKit::Stretched("Text", &root.transform());
    text.SetOffsetMin({8, 4});
    text.SetOffsetMax({-8, -4});
    Engine::Text& label = UiKit::Label(text.gameObject(), "", {22, Engine::TextAnchor::MiddleCenter, TextColor});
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
    UiKit::Image(root, "rounded", {0.25f, 0.28f, 0.38f, 1});
    card.rewardImage = &UiKit::Image("Icon", &root.transform(), {0.5f, 1}, {0, -40}, {60, 60}, "", Color::White());
    // The simple style only: the end screen shows a reward's name and how many were won.
    Engine::Text& name = UiKit::Label("Title", &root.transform(), {0.5f, 0}, {0, 40}, {90, 22}, "",
                                      {14, Engine::TextAnchor::MiddleCenter, TextColor});
    name.SetWordWrap(false);
    name.SetOverflowMode(Engine::TextOverflow::Ellipsis);
    card.simpleInfoReferences.nameText = &name;
    card.simpleInfoReferences.amountText = &UiKit::Label("Count", &root.transform(), {0.5f, 0}, {0, 15}, {90, 26}, "",
                                                         {22, Engine::TextAnchor::MiddleCenter, TextColor});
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
    RectTransform& panel = UiKit::Rect("PlayerStats", &root, {0, 1}, {12, -12}, {230, 52}, {0, 1});
    UiKit::Image(panel.gameObject(), "rounded", PanelColor);
    auto& stats = panel.gameObject().AddComponent<PlayerStatsUI>();
    stats.selfInitialize = true;
    RectTransform& data = UiKit::Stretched("Data", &panel);
    stats.dataGroup = &data.gameObject();
    UiKit::Image("HeartIcon", &data, {0, 0.5f}, {28, 0}, {30, 30}, "circle", HeartColor);
    stats.healthText =
        &UiKit::Label("Lives", &data, {0, 0.5f}, {78, 0}, {60, 40}, "0", {28, Engine::TextAnchor::MiddleLeft, TextColor});
    UiKit::Image("GoldIcon", &data, {0, 0.5f}, {130, 0}, {30, 30}, "coin", Color::White());
    stats.goldText =
        &UiKit::Label("Gold", &data, {0, 0.5f}, {184, 0}, {76, 40}, "0", {28, Engine::TextAnchor::MiddleLeft, TextColor});
    return stats;
}

ExpeditionRoundIndicators& BuildRoundStrip(Engine::Transform& root) {
    RectTransform& strip = UiKit::Rect("RoundIndicators", &root, {0.5f, 1}, {0, -104}, {320, 56});
    auto& indicators = strip.gameObject().AddComponent<ExpeditionRoundIndicators>();
    RectTransform& markers = UiKit::Stretched("Markers", &strip);
    UiKit::Row(markers.gameObject(), 0);
    indicators.indicatorsParent = &markers;
    // The pin rides on the current marker: a bright arrow under it.
    RectTransform& pin = UiKit::Rect("Pin", &strip, {0.5f, 0.5f}, {0, 0}, {44, 44});
    UiKit::Image("Arrow", &pin, {0.5f, 0.5f}, {0, -36}, {22, 22}, "arrow", WinColor)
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
    RectTransform& hud = UiKit::Stretched("CombatUI", &root);
    auto& group = hud.gameObject().AddComponent<Engine::CanvasGroup>();
    group.blocksRaycasts = false;
    auto& combat = hud.gameObject().AddComponent<::CombatUI>();
    combat.canvasGroup = &group;
    combat.monsterIcon = "icon_goblin";

    RectTransform& enemy = UiKit::Rect("EnemyStats", &hud, {1, 1}, {-12, -12}, {262, 52}, {1, 1});
    UiKit::Image(enemy.gameObject(), "rounded", PanelColor);
    auto& stats = enemy.gameObject().AddComponent<PlayerStatsUI>();
    stats.avatarImage = &UiKit::Image("Avatar", &enemy, {1, 0.5f}, {-28, 0}, {40, 40}, "", Color::White());
    stats.playerNameText =
        &NameLabel(UiKit::Rect("Name", &enemy, {0, 0.5f}, {89, 0}, {162, 40}).gameObject(), 22, Engine::TextAnchor::MiddleRight);
    combat.enemyStats = &stats;
    RectTransform& round = UiKit::Rect("Round", &hud, {0.5f, 1}, {0, -96}, {220, 44});
    UiKit::Image(round.gameObject(), "rounded", PanelColor);
    combat.roundText = &UiKit::Label(UiKit::Stretched("Text", &round).gameObject(), "Round 1",
                                     {28, Engine::TextAnchor::MiddleCenter, TextColor});
    hud.gameObject().SetActive(false);
    return combat;
}

RectTransform& VersusCard(const char* name, Engine::Transform& slot, Engine::Image*& icon, Engine::Text*& label, Color tint) {
    RectTransform& card = UiKit::Rect(name, &slot, {0.5f, 0.5f}, {0, 0}, {360, 250});
    UiKit::Image(card.gameObject(), "rounded", tint);
    icon = &UiKit::Image("Icon", &card, {0.5f, 1}, {0, -85}, {120, 120}, "", Color::White());
    label =
        &NameLabel(UiKit::Rect("Name", &card, {0.5f, 0}, {0, 42}, {330, 44}).gameObject(), 30, Engine::TextAnchor::MiddleCenter);
    return card;
}

VersusUI& BuildVersus(Engine::Transform& root) {
    RectTransform& screen = UiKit::Stretched("VersusUI", &root);
    auto& versus = screen.gameObject().AddComponent<VersusUI>();
    versus.canvasGroup = &screen.gameObject().AddComponent<Engine::CanvasGroup>();
    versus.defaultIcon = DefaultAvatar;
    // The halves wait beyond the top and bottom edges and slide in to meet in the middle.
    RectTransform& up = UiKit::Rect("BackgroundUp", &screen, {0.5f, 1}, {0, 0}, {540, 480}, {0.5f, 0});
    up.SetAnchors({0, 1}, {1, 1});
    up.SetSizeDelta({0, 480});
    UiKit::Image(up.gameObject(), "white", {0.52f, 0.2f, 0.2f, 1});
    RectTransform& down = UiKit::Rect("BackgroundBottom", &screen, {0.5f, 0}, {0, 0}, {540, 480}, {0.5f, 1});
    down.SetAnchors({0, 0}, {1, 0});
    down.SetSizeDelta({0, 480});
    UiKit::Image(down.gameObject(), "white", {0.18f, 0.3f, 0.55f, 1});
    versus.background_up = &up;
    versus.background_bottom = &down;

    // The player below, the opponent above, as the board has them.
    RectTransform& playerSlot = UiKit::Rect("PlayerSlot", &screen, {0.5f, 0.5f}, {0, -215}, {360, 250});
    RectTransform& enemySlot = UiKit::Rect("EnemySlot", &screen, {0.5f, 0.5f}, {0, 215}, {360, 250});
    Engine::Image* icon = nullptr;
    Engine::Text* label = nullptr;
    versus.leftPanel = &VersusCard("PlayerCard", playerSlot, icon, label, {0.1f, 0.16f, 0.3f, 0.95f});
    versus.playerIcon = icon;
    versus.playerNameText = label;
    versus.rightPanel = &VersusCard("EnemyCard", enemySlot, icon, label, {0.3f, 0.1f, 0.1f, 0.95f});
    versus.enemyIcon = icon;
    versus.enemyNameText = label;

    RectTransform& vs = UiKit::Rect("Versus", &screen, {0.5f, 0.5f}, {0, 0}, {140, 100});
    versus.vsGroup = &vs.gameObject().AddComponent<Engine::CanvasGroup>();
    UiKit::Image(vs.gameObject(), "circle", {0.1f, 0.1f, 0.12f, 1});
    UiKit::Label(UiKit::Stretched("Text", &vs).gameObject(), "VS", {52, Engine::TextAnchor::MiddleCenter, WinColor})
        .SetFontStyle(Engine::FontStyle::Bold);
    screen.gameObject().SetActive(false);
    return versus;
}

MonsterEncounterUI& BuildMonsterEncounter(Engine::Transform& root) {
    RectTransform& holder = UiKit::Stretched("MonsterEncounterUI", &root);
    auto& encounter = holder.gameObject().AddComponent<MonsterEncounterUI>();
    RectTransform& panel = UiKit::Stretched("Panel", &holder);
    encounter.panelGroup = &panel.gameObject().AddComponent<Engine::CanvasGroup>();
    UiKit::Image(panel.gameObject(), "white", ScrimColor);
    encounter.screenGlow = &UiKit::Image(UiKit::Stretched("Glow", &panel).gameObject(), "white", {0.6f, 0.08f, 0.08f, 0.45f});
    RectTransform& banner = UiKit::Rect("MainSection", &panel, {0.5f, 0.5f}, {0, 40}, {400, 300});
    encounter.mainSection = &banner;
    encounter.mainSectionCanvasGroup = &banner.gameObject().AddComponent<Engine::CanvasGroup>();
    UiKit::Image(banner.gameObject(), "rounded", {0.22f, 0.06f, 0.06f, 0.95f});
    UiKit::Image("Monster", &banner, {0.5f, 1}, {0, -95}, {140, 140}, "icon_goblin", Color::White());
    Engine::Text& title = UiKit::Label("Title", &banner, {0.5f, 0}, {0, 84}, {390, 48}, "Monster Encounter!",
                                       {32, Engine::TextAnchor::MiddleCenter, WinColor});
    title.SetFontStyle(Engine::FontStyle::Bold);
    title.SetEnableAutoSizing(true);
    title.SetFontSizeMin(20);
    title.SetFontSizeMax(32);
    title.SetWordWrap(false);
    UiKit::Label("Subtitle", &banner, {0.5f, 0}, {0, 34}, {380, 32}, "A horde blocks the way",
                 {22, Engine::TextAnchor::MiddleCenter, TextColor});
    panel.gameObject().SetActive(false);
    return encounter;
}

CombatEndUI& BuildCombatEnd(Engine::Transform& root) {
    RectTransform& screen = UiKit::Stretched("CombatEndUI", &root);
    auto& end = screen.gameObject().AddComponent<CombatEndUI>();
    end.canvasGroup = &screen.gameObject().AddComponent<Engine::CanvasGroup>();
    UiKit::Image(screen.gameObject(), "white", ScrimColor, true);

    // Pivoted at its foot, so that the move away at the run's end takes it wholly off the top.
    RectTransform& banners = UiKit::Rect("WinLose", &screen, {0.5f, 0.5f}, {0, 190}, {480, 120}, {0.5f, 0});
    end.winLoseParent = &banners;
    RectTransform& win = UiKit::Stretched("Win", &banners);
    UiKit::Label(win.gameObject(), "Victory!", {64, Engine::TextAnchor::MiddleCenter, WinColor})
        .SetFontStyle(Engine::FontStyle::Bold);
    RectTransform& lose = UiKit::Stretched("Lose", &banners);
    UiKit::Label(lose.gameObject(), "Defeat", {64, Engine::TextAnchor::MiddleCenter, LoseColor})
        .SetFontStyle(Engine::FontStyle::Bold);
    end.winGroup = &win.gameObject();
    end.loseGroup = &lose.gameObject();

    RectTransform& trophies = UiKit::Rect("Trophies", &screen, {0.5f, 0.5f}, {0, 90}, {520, 56});
    UiKit::Row(trophies.gameObject(), 6);
    end.trophiesParent = &trophies;
    end.trophyPrefab = Engine::Prefabs::Find(BattleScreens::TrophyTemplate);
    end.monsterPrefab = Engine::Prefabs::Find(BattleScreens::MonsterTrophyTemplate);

    RectTransform& hearts = UiKit::Rect("Hearts", &screen, {0.5f, 0.5f}, {0, -20}, {520, 50});
    UiKit::Row(hearts.gameObject(), 8);
    end.heartsParent = &hearts;
    end.heartsCanvasGroup = &hearts.gameObject().AddComponent<Engine::CanvasGroup>();
    end.heartPrefab = Engine::Prefabs::Find(BattleScreens::HeartTemplate);

    RectTransform& rewards = UiKit::Rect("Rewards", &screen, {0.5f, 0.5f}, {0, -210}, {520, 252});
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

    RectTransform& cups = UiKit::Rect("Cups", &screen, {0.5f, 0.5f}, {0, 150}, {220, 64});
    end.cupCanvasGroup = &cups.gameObject().AddComponent<Engine::CanvasGroup>();
    end.cupCanvasGroup->alpha = 0;
    UiKit::Image(cups.gameObject(), "rounded", PanelColor);
    UiKit::Image("Cup", &cups, {0, 0.5f}, {36, 0}, {44, 44}, "star", WinColor);
    end.cupText =
        &UiKit::Label("Count", &cups, {0, 0.5f}, {130, 0}, {150, 50}, "0", {36, Engine::TextAnchor::MiddleCenter, TextColor});
    cups.gameObject().SetActive(false);

    RectTransform& button = UiKit::Rect("Continue", &screen, {0.5f, 0.5f}, {0, -400}, {260, 76});
    UiKit::Image(button.gameObject(), "button", ButtonColor, true);
    auto& engineButton = button.gameObject().AddComponent<Engine::Button>();
    button.gameObject().AddComponent<BaseButton>().buttonId = "combat_end_continue";
    end.continueButton = &engineButton;
    end.continueButtonCanvasGroup = &button.gameObject().AddComponent<Engine::CanvasGroup>();
    end.buttonText = &UiKit::Label(UiKit::Stretched("Text", &button).gameObject(), "Continue",
                                   {32, Engine::TextAnchor::MiddleCenter, TextColor});
    engineButton.onClick.AddListener(end, [&end] { end.OnButtonClick(); });
    end.adsSection = &CombatEndAdsBuilder::Build(screen);
    screen.gameObject().SetActive(false);
    return end;
}

TutorialDialog& BuildTutorialDialog(Engine::Transform& root) {
    RectTransform& holder = UiKit::Rect("TutorialDialog", &root, {0.5f, 0}, {0, 24}, {520, 270}, {0.5f, 0});
    auto& dialog = holder.gameObject().AddComponent<TutorialDialog>();
    RectTransform& box = UiKit::Stretched("Box", &holder);
    dialog.dialogParent = &box;
    dialog.canvasGroup = &box.gameObject().AddComponent<Engine::CanvasGroup>();
    dialog.canvasGroup->alpha = 0;
    UiKit::Image(box.gameObject(), "rounded", {0.12f, 0.14f, 0.22f, 0.96f}, true);
    dialog.characterImage = &UiKit::Image("Character", &box, {0, 1}, {76, -76}, {120, 120}, "icon_swordmaster", Color::White());
    RectTransform& text = UiKit::Rect("Text", &box, {0, 1}, {148, -16}, {356, 128}, {0, 1});
    dialog.dialogText = &UiKit::Label(text.gameObject(), "", {22, Engine::TextAnchor::UpperLeft, TextColor});
    // High enough in the box for a tutorial's tap hand to hang below an answer on screen.
    RectTransform& answers = UiKit::Rect("Answers", &box, {0.5f, 0}, {0, 90}, {500, 60});
    UiKit::Row(answers.gameObject(), 12);
    dialog.answerParent = &answers;
    dialog.dialogAnswer = Engine::Prefabs::Find(BattleScreens::DialogAnswerTemplate);
    box.gameObject().SetActive(false);
    return dialog;
}

GameTutorialHand& BuildTutorialHand(Engine::Transform& canvas) {
    // Directly under the canvas: the hand places itself in the canvas's units.
    RectTransform& holder = UiKit::Stretched("TutorialHand", &canvas);
    auto& hand = holder.gameObject().AddComponent<GameTutorialHand>();
    RectTransform& handRect = UiKit::Rect("Hand", &holder, {0, 0}, {0, 0}, {90, 90}, {0.3f, 0.9f});
    hand.handTransform = &handRect;
    hand.handImage = &UiKit::Image(handRect.gameObject(), "hand", Color::White());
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
    RectTransform& root = UiKit::Stretched("BattleScreens", &canvas);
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
