/*
 * Fills the sheet from a board character or a hero definition and fades its panel in and out. Both
 * Setup overloads drop the old subscriptions, write the texts and run an UpdateCharacterInfo,
 * which ends by replacing the ability panels and finishing the layout. For a board character,
 * later stat changes repeat the whole update, while damage refreshes just the health and shield
 * bars. Setup does not reveal the panel and ShowPanel does not subscribe, so after a HidePanel,
 * which unsubscribes, call Setup again to follow a character.
 */
#include "game/expedition/CharacterSheetUI.h"

#include <string>

#include "BaseScripts/Runtime/PoolService/IPoolService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UITweens.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/CombatManager.h"
#include "game/battle/GameCharacterManager.h"
#include "game/battle/abilities/BaseAbility.h"
#include "game/content/CharacterData.h"
#include "game/content/StatIds.h"
#include "game/expedition/AbilitySlotUI.h"
#include "game/expedition/CharacterInfo.h"
#include "game/menu/DeviceInfo.h"
#include "game/progression/CharacterSystem.h"

namespace Quellor::Game {

namespace {

// Without a combat manager this reports no fight, so selling isn't blocked by its absence.
bool FightRunning() {
    const CombatManager* combat = CombatManager::Instance();
    return combat != nullptr && combat->isCombat;
}

// A stat the hero doesn't define counts as 0.
float MaxOf(const CharacterStats& stats, std::string_view id) {
    const Stat* stat = stats.GetStatById(id);
    return stat != nullptr ? stat->Value() : 0.0f;
}

} // namespace

void CharacterSheetUI::Awake() { Window::Awake(); }

void CharacterSheetUI::Show() {
    Window::Show();
    // On a 1920 pixel wide screen the helper receives 960 as the desktop inset and 100 as the
    // default one.
    if (Engine::RectTransform* frame = parentRect.Get())
        DeviceInfo::ResizeRectAccordingToDevice_Horizontal(
            *frame, static_cast<float>(Engine::Screen::Width()) * DesktopPaddingShare, DefaultPadding);
}

void CharacterSheetUI::Start() {
    CombatManager* combat = CombatManager::Instance();
    if (combat == nullptr) return;
    // The button is switched off before HidePanel because HidePanel returns early when the panel
    // is already hidden.
    fightEvents += combat->onCombatStart.Subscribe([this] {
        // Nothing is sold during a fight, whatever the panel shows.
        if (Engine::Button* button = sellButton.Get()) button->gameObject().SetActive(false);
        HidePanel();
    });
    fightEvents += combat->onCombatEnd.Subscribe([this](bool hasWin) { OnCombatEnd(hasWin); });
}

// Assigning an empty subscription ends the one held before. Doing so with none held is harmless,
// so every path that stops following a character can call this freely.
void CharacterSheetUI::Unbind() {
    statsChanged = Engine::Subscription();
    damageTaken = Engine::Subscription();
}

void CharacterSheetUI::ShowTexts(const CharacterData& data) {
    if (Engine::Text* text = description.Get()) {
        // A hero without a short description has the text object switched off, so no text from the
        // hero shown before remains.
        const bool has = !data.shortDescription.empty();
        text->gameObject().SetActive(has);
        if (has) text->SetText(data.shortDescription);
    }
    if (Engine::Text* text = characterName.Get()) text->SetText(data.name);
    if (Engine::Image* image = characterImage.Get()) image->SetSprite(data.icon);
}

void CharacterSheetUI::Setup(CharacterBase& character) {
    // Must come first, or the previous character's events would go on redrawing the sheet with
    // that character's values.
    Unbind();
    showingPreview = false;
    characterBase = &character;
    if (const CharacterData* data = character.GetCharacterData()) ShowTexts(*data);
    statsChanged = character.OnStatsChange.Subscribe([this](CharacterBase& c) { UpdateCharacterInfo(c); });
    damageTaken = character.OnCharacterTakeDamage.Subscribe([this](CharacterBase& c) { UpdateHealthSlider(c); });
    // The events report later changes only, so the first fill is made by hand.
    UpdateCharacterInfo(character);
}

void CharacterSheetUI::Setup(const CharacterData& characterData) {
    Unbind();
    // characterBase keeps the last board character during a preview, and this flag is what stops
    // OnSellButtonClick from selling that hero.
    showingPreview = true;
    ShowTexts(characterData);
    UpdateCharacterInfo(characterData);
}

void CharacterSheetUI::UpdateCharacterInfo(CharacterBase& character) {
    if (Engine::Button* button = sellButton.Get()) {
        const GameCharacterManager* roster = GameCharacterManager::Instance();
        const bool sellable = !FightRunning() && character.IsFriend() && roster != nullptr;
        button->gameObject().SetActive(sellable);
        if (sellable) {
            // OnSellButtonClick leaves the button disabled after a sale, so it is enabled again
            // for the next hero.
            button->SetInteractable(true);
            if (Engine::Text* price = sellPrice.Get()) price->SetText(std::to_string(roster->CalculateSellPrice(character)));
        }
    }
    UpdateHealthSlider(character);
    UpdateManaSlider(character);
    if (StatsUI* stats = statsUI.Get()) stats->Setup(character, character.Stats(), true);
    if (ItemSlotsController* items = itemSlotsController.Get()) {
        const auto list = CharacterInfo::Items(character);
        items->Setup(&list);
    }
    ShowAbilityPanels(character.ActiveAbility(), CharacterInfo::PassiveAbilities(character), &character);
    FinishLayout();
}

void CharacterSheetUI::UpdateCharacterInfo(const CharacterData& data) {
    if (Engine::Button* button = sellButton.Get()) button->gameObject().SetActive(false);
    CharacterSystem* collection = CharacterSystem::Instance();
    // Without a collection the preview falls back to level 1.
    const int level = collection != nullptr ? collection->GetCharacterLevel(data.id) : 1;
    const CharacterStats stats = data.NewStatsForLevel(level);
    const float health = MaxOf(stats, StatIds::MaxHealth);
    // A preview has taken no damage, so the bar is full: a maximum of 500 gives 500 of 500.
    if (ValueSlider* bar = healthSlider.Get()) bar->UpdateSlider(health, health);
    // The mana bar reads the first level, whatever the collection level.
    const float mana = MaxOf(data.GetStatsForLevel(0), StatIds::MaxMana);
    if (ValueSlider* bar = manaSlider.Get()) bar->UpdateSlider(mana, mana);
    if (StatsUI* rows = statsUI.Get()) rows->Setup("definition:" + data.id, stats, true);
    // A preview wears nothing: the row must not keep the items of the character shown before.
    if (ItemSlotsController* items = itemSlotsController.Get()) {
        const std::vector<const ItemData*> none;
        items->Setup(&none);
    }
    std::vector<const BaseAbility*> passives;
    for (const BaseAbility* ability : data.passiveAbilityDatas)
        if (ability != nullptr) passives.push_back(ability);
    ShowAbilityPanels(data.activeAbilityData, passives, nullptr);
    FinishLayout();
}

void CharacterSheetUI::UpdateHealthSlider(CharacterBase& character) {
    CharacterInfo::UpdateHealthBar(healthSlider.Get(), shieldSlider.Get(), character);
}

void CharacterSheetUI::UpdateShieldSlider(CharacterBase& character) {
    CharacterInfo::UpdateShieldBar(shieldSlider.Get(), character);
}

void CharacterSheetUI::UpdateManaSlider(CharacterBase& character) { CharacterInfo::UpdateManaBar(manaSlider.Get(), character); }

AbilityTooltip* CharacterSheetUI::SpawnPanel(const Engine::PrefabRef& prefab) {
    Engine::RectTransform* layout = verticalLayout.Get();
    // Callers have to expect null: a missing template, a missing layout or a failed spawn gives no
    // panel, and that ability is skipped.
    if (!prefab || layout == nullptr) return nullptr;
    auto* pool = Tovane::BaseServices::TovaneServices::PoolService();
    Engine::GameObject* clone = pool != nullptr ? pool->Spawn(prefab) : &prefab->Instantiate();
    if (clone == nullptr) return nullptr;
    clone->transform().SetParent(layout, false);
    // Each panel goes to the end, so the panels appear in the order they are spawned.
    clone->transform().SetAsLastSibling();
    return clone->GetComponent<AbilityTooltip>();
}

void CharacterSheetUI::ReturnPanels(std::vector<Engine::Handle<AbilityTooltip>>& panels) {
    auto* pool = Tovane::BaseServices::TovaneServices::PoolService();
    for (const Engine::Handle<AbilityTooltip>& panel : panels) {
        AbilityTooltip* view = panel.Get();
        // A panel already destroyed or waiting for destruction must not go back to the pool, where
        // it could be handed out again.
        if (view == nullptr || view->gameObject().IsDestroyRequested()) continue;
        if (pool != nullptr)
            pool->Despawn(&view->gameObject(), 0.0f);
        else
            Engine::Destroy(&view->gameObject());
    }
    panels.clear();
}

void CharacterSheetUI::ShowAbilityPanels(const BaseAbility* active, const std::vector<const BaseAbility*>& passives,
                                         CharacterBase* character) {
    // The active panel is replaced before the passive ones. Since every spawn lands last, an
    // active ability with two passives reads active, first passive, second passive. The character
    // is null for a preview.
    ReturnPanels(activeAbilityInstances);
    if (active != nullptr)
        if (AbilityTooltip* panel = SpawnPanel(activeAbilityPrefab)) {
            panel->Setup(active, character);
            if (auto* slot = panel->gameObject().GetComponentInChildren<AbilitySlotUI>()) slot->Setup(active, character);
            activeAbilityInstances.emplace_back(panel);
        }
    ReturnPanels(passiveAbilityInstances);
    for (const BaseAbility* ability : passives)
        if (AbilityTooltip* panel = SpawnPanel(passiveAbilityPrefab)) {
            panel->Setup(ability, character);
            passiveAbilityInstances.emplace_back(panel);
        }
}

// Has to run after the ability panels are spawned: they would otherwise end up below the sell
// block, miss the rebuild and keep blocking touches.
void CharacterSheetUI::FinishLayout() {
    // The sell block stays at the bottom, below the ability panels.
    if (Engine::Button* button = sellButton.Get())
        if (Engine::Transform* block = button->transform().parent()) block->SetAsLastSibling();
    if (Engine::RectTransform* layout = verticalLayout.Get()) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*layout);
    // Only the sheet's buttons take touches: the board under the panel stays in reach, so the
    // selected hero can still be dragged or another one tapped.
    for (Engine::Graphic* graphic : gameObject().GetComponentsInChildren<Engine::Graphic>(true))
        if (graphic->gameObject().GetComponentInParent<Engine::Selectable>() == nullptr) graphic->raycastTarget = false;
}

void CharacterSheetUI::OnSellButtonClick() {
    if (FightRunning() || showingPreview) return;
    CharacterBase* character = characterBase.Get();
    GameCharacterManager* roster = GameCharacterManager::Instance();
    if (character == nullptr || roster == nullptr || !character->IsFriend()) return;
    // Disabled before the sale so that a second click can't sell the hero twice.
    if (Engine::Button* button = sellButton.Get()) button->SetInteractable(false);
    // Stops listening before the sale, so events the character raises while being sold can't
    // redraw the sheet.
    Unbind();
    roster->SellCharacter(*character);
    HidePanel();
}

void CharacterSheetUI::ShowPanel() {
    Engine::CanvasGroup* group = panelCanvasGroup.Get();
    if (!isHidden || group == nullptr) return;
    // Ends a fade-out still in progress, whose completion would otherwise deactivate the panel
    // just shown. The group serves as the tween's id, which lets either method find the other's
    // fade.
    Engine::DOTween::Kill(*group);
    isHidden = false;
    group->gameObject().SetActive(true);
    Engine::DOFade(*group, 1.0f, FadeSeconds).From(0.0f).SetEase(Engine::Ease::InOutSine).SetId(*group);
}

void CharacterSheetUI::HidePanel() {
    Engine::CanvasGroup* group = panelCanvasGroup.Get();
    if (isHidden || group == nullptr) return;
    Unbind();
    Engine::DOTween::Kill(*group);
    // The flag flips when the fade starts, not when it ends, so a ShowPanel during the fade-out is
    // accepted.
    isHidden = true;
    // The panel may be destroyed before the fade completes, so the callback holds a handle and
    // checks it.
    Engine::Handle<Engine::GameObject> object(&group->gameObject());
    Engine::DOFade(*group, 0.0f, FadeSeconds).From(1.0f).SetEase(Engine::Ease::InOutSine).SetId(*group).OnComplete([object] {
        if (object) object->SetActive(false);
    });
}

void CharacterSheetUI::OnCombatEnd(bool) { HidePanel(); }

void CharacterSheetUI::OnDisable() {
    Unbind();
    Window::OnDisable();
}

void CharacterSheetUI::OnDestroy() {
    Unbind();
    // The fight handlers capture this object and must not outlive it.
    fightEvents.Clear();
    if (Engine::CanvasGroup* group = panelCanvasGroup.Get()) Engine::DOTween::Kill(*group);
    Window::OnDestroy();
}

} // namespace Quellor::Game
