#pragma once
// The character sheet window ("character_sheet_window"): a selected character's portrait, stats,
// abilities and items, with the sell button for the player's own heroes. It follows a board
// character live, held by handle: a character gone is never read, and the sheet stops listening
// to it when it shows another, when its panel hides and when the window closes. A shop offer's
// hero can be previewed from its definition; a preview sells nothing.
#include <vector>

#include "BaseScripts/Runtime/WindowService/Window.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/events/Subscription.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/expedition/AbilityTooltip.h"
#include "game/expedition/ItemSlotsController.h"
#include "game/expedition/StatsUI.h"
#include "game/menu/ValueSlider.h"

namespace Quellor::Game {

class BaseAbility;
class CharacterBase;
class CharacterData;

class CharacterSheetUI : public Tovane::BaseServices::Windows::Window {
public:
    static constexpr const char* WindowId = "character_sheet_window";
    // Side insets of the frame on a desktop (a share of the screen width) and on handhelds.
    static constexpr float DesktopPaddingShare = 0.5f;
    static constexpr float DefaultPadding = 100.0f;
    static constexpr float FadeSeconds = 0.5f;

    // The frame given side insets when the window shows.
    Engine::Handle<Engine::RectTransform> parentRect;
    // The panel's own fade, apart from the window's.
    Engine::Handle<Engine::CanvasGroup> panelCanvasGroup;
    Engine::Handle<Engine::RectTransform> verticalLayout;
    Engine::PrefabRef passiveAbilityPrefab;
    Engine::PrefabRef activeAbilityPrefab;
    Engine::Handle<Engine::Text> characterName;
    Engine::Handle<Engine::Text> description;
    Engine::Handle<Engine::Image> characterImage;
    Engine::Handle<ItemSlotsController> itemSlotsController;
    Engine::Handle<Engine::Button> sellButton;
    Engine::Handle<Engine::Text> sellPrice;
    Engine::Handle<StatsUI> statsUI;
    Engine::Handle<ValueSlider> healthSlider;
    Engine::Handle<ValueSlider> shieldSlider;
    Engine::Handle<ValueSlider> manaSlider;

    // The board character shown last (a preview does not change it); null once it is gone.
    CharacterBase* ShownCharacter() const { return characterBase.Get(); }
    bool IsPreview() const { return showingPreview; }
    bool IsPanelHidden() const { return isHidden; }
    const std::vector<Engine::Handle<AbilityTooltip>>& ActiveAbilityInstances() const { return activeAbilityInstances; }
    const std::vector<Engine::Handle<AbilityTooltip>>& PassiveAbilityInstances() const { return passiveAbilityInstances; }

    // The window's show, then the frame's side insets.
    void Show() override;
    using Window::Show;

    // Shows a board character and follows it.
    void Setup(CharacterBase& character);
    // Shows a preview of a hero definition at the player's collection level.
    void Setup(const CharacterData& characterData);
    // The panel's fade in and out; a repeated call does nothing.
    void ShowPanel();
    void HidePanel();
    // Bound to the sell button: sells the shown hero outside a fight.
    void OnSellButtonClick();

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Unbind();
    void ShowTexts(const CharacterData& data);
    void UpdateCharacterInfo(CharacterBase& character);
    void UpdateCharacterInfo(const CharacterData& data);
    void UpdateHealthSlider(CharacterBase& character);
    void UpdateManaSlider(CharacterBase& character);
    void UpdateShieldSlider(CharacterBase& character);
    void ShowAbilityPanels(const BaseAbility* active, const std::vector<const BaseAbility*>& passives, CharacterBase* character);
    void ReturnPanels(std::vector<Engine::Handle<AbilityTooltip>>& panels);
    AbilityTooltip* SpawnPanel(const Engine::PrefabRef& prefab);
    void FinishLayout();
    void OnCombatEnd(bool hasWin);

    Engine::Handle<CharacterBase> characterBase;
    bool showingPreview = false;
    bool isHidden = true;
    std::vector<Engine::Handle<AbilityTooltip>> activeAbilityInstances;
    std::vector<Engine::Handle<AbilityTooltip>> passiveAbilityInstances;
    Engine::Subscription statsChanged;
    Engine::Subscription damageTaken;
    Engine::SubscriptionSet fightEvents;
};

} // namespace Quellor::Game
