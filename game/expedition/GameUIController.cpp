/*
 * Switches the battle scene's screens in answer to round, combat and selection events. The
 * handlers go through the toggle methods, which skip a screen whose reference is empty, so a scene
 * may lack some of them. The shop flag is the shared state: it drops when the run switches to
 * combat and rises when combat ends, and a request to open the shop obeys it. Closing all screens
 * leaves the flag alone, so a later setup can work out what to show from it and from the combat
 * state.
 */
#include "game/expedition/GameUIController.h"

#include "BaseScripts/Runtime/TovaneServices.h"
#include "BaseScripts/Runtime/WindowService/IWindowService.h"
#include "engine/core/World.h"
#include "game/battle/CombatManager.h"
#include "game/expedition/CharacterSheetUI.h"
#include "game/expedition/CombatEndUI.h"
#include "game/expedition/CombatUI.h"
#include "game/expedition/ExpeditionManager.h"
#include "game/expedition/FloatingTextController.h"
#include "game/expedition/GameInputController.h"
#include "game/expedition/MonsterEncounterUI.h"
#include "game/expedition/ShopUI.h"
#include "game/expedition/VersusUI.h"

namespace Quellor::Game {

namespace {

using Tovane::BaseServices::TovaneServices;

} // namespace

void GameUIController::Start() {
    SingletonComponent::Start();
    // The shop panel is built beside these screens, not among them.
    if (!shopUI) shopUI = ShopUI::Instance();
    // The instance comes first and the world search is the fallback; with neither, the shop calls
    // do nothing.
    if (!shopUI) shopUI = Engine::FindObjectOfType<ShopUI>();
    if (ExpeditionManager* run = ExpeditionManager::Instance()) {
        run->onRoundStart.Subscribe(*this, [this](int round, const RoundData& data) { OnRoundStart(round, data); });
        run->onSwitchToCombat.Subscribe(*this, [this](int round, const RoundData& data) { OnSwitchToCombat(round, data); });
        run->onRoundEnd.Subscribe(*this, [this](int round, const RoundData& data) { OnRoundEnd(round, data); });
    }
    if (CombatManager* combat = CombatManager::Instance()) {
        combat->onCombatStart.Subscribe(*this, [this] { OnCombatStart(); });
        combat->onCombatEnd.Subscribe(*this, [this](bool hasWin) { OnCombatEnd(hasWin); });
    }
    if (GameInputController* input = Engine::FindObjectOfType<GameInputController>()) {
        input->onCharacterSelected.Subscribe(*this, [this](CharacterBase& c) { OnCharacterSelected(c); });
        input->onCharacterDeselected.Subscribe(*this, [this](CharacterBase& c) { OnCharacterDeselected(c); });
    }
}

void GameUIController::ToggleShopUI(bool state) {
    ShopUI* shop = shopUI.Get();
    if (shop == nullptr) return;
    // A request to open while the flag is down hides the shop instead of being ignored, so callers
    // can pass true without checking for a fight.
    if (state && canOpenShop)
        shop->Show();
    else
        shop->Hide();
}

void GameUIController::ToggleCombatUI(bool state) {
    ::CombatUI* hud = combatUI.Get();
    if (hud == nullptr) return;
    if (state) {
        hud->Show();
        hud->Setup();
    } else {
        hud->Hide();
    }
}

void GameUIController::ToggleCombatEndUI(bool state) {
    CombatEndUI* end = combatEndUI.Get();
    if (end == nullptr) return;
    if (state) {
        end->Show();
        end->Setup(false);
    } else {
        end->Hide();
    }
}

// A null character with a true state opens the sheet but leaves its contents as they are.
void GameUIController::ToggleCharacterSheet(CharacterBase* character, bool state) {
    auto* windows = TovaneServices::WindowService();
    if (windows == nullptr) return;
    Tovane::BaseServices::Windows::Window* open = nullptr;
    const bool isOpen = windows->IsWindowOpen(CharacterSheetUI::WindowId, open);
    if (!state) {
        if (isOpen) windows->Close(open);
        return;
    }
    // An open sheet is reused, so selecting another hero refills the same window instead of
    // stacking a second one.
    CharacterSheetUI* sheet = isOpen && open != nullptr ? open->gameObject().GetComponent<CharacterSheetUI>() : nullptr;
    if (sheet == nullptr) {
        sheet = windows->Create<CharacterSheetUI>(CharacterSheetUI::WindowId);
        if (sheet == nullptr) return;
        // Showing the window can run code that destroys it; the handle notices that, where the raw
        // pointer would dangle in the setup below.
        Engine::Handle<CharacterSheetUI> made(sheet);
        sheet->Show();
        if (!made) return;
    }
    if (character != nullptr) sheet->Setup(*character);
}

void GameUIController::CloseCharacterSheet() { ToggleCharacterSheet(nullptr, false); }

// The combat-end screen is hidden in both branches, so it does not come back after a window closes
// over it.
void GameUIController::SetupUIs() {
    const CombatManager* combat = CombatManager::Instance();
    if (combat != nullptr && combat->isCombat) {
        ToggleCombatUI(true);
        ToggleCombatEndUI(false);
        if (ShopUI* shop = shopUI.Get()) shop->Hide();
    } else {
        ToggleCombatUI(false);
        ToggleCombatEndUI(false);
        // The flag is tested again inside the toggle, so a lowered flag ends in hiding the shop.
        ToggleShopUI(canOpenShop);
    }
    CloseCharacterSheet();
}

void GameUIController::CloseAllUIs() {
    ToggleCombatUI(false);
    ToggleCombatEndUI(false);
    if (ShopUI* shop = shopUI.Get()) shop->Hide();
    CloseCharacterSheet();
}

void GameUIController::OnRoundStart(int, const RoundData&) {
    ToggleShopUI(true);
    CloseCharacterSheet();
}

void GameUIController::OnSwitchToCombat(int, const RoundData&) {
    // Lowered before the intro, so that deselecting a hero or restoring the screens between here
    // and the fight cannot bring the shop back.
    canOpenShop = false;
    const ExpeditionManager* run = ExpeditionManager::Instance();
    // The round type alone picks the intro: a monster round without its intro screen shows none
    // and does not fall back to the versus screen.
    if (run != nullptr && run->GetRoundData().isMonsterRound) {
        if (MonsterEncounterUI* intro = monsterEncounterUI.Get()) intro->Show();
    } else if (VersusUI* intro = versusUI.Get()) {
        intro->Show();
    }
    if (ShopUI* shop = shopUI.Get()) shop->Hide();
    CloseCharacterSheet();
}

void GameUIController::OnRoundEnd(int, const RoundData&) { ToggleCombatEndUI(false); }

void GameUIController::OnCombatStart() {
    // Repeated here so that the shop is also locked when combat starts without a preceding switch
    // event.
    canOpenShop = false;
    if (Quellor::Game::FloatingTextController* texts = floatingTextController.Get())
        texts->ShowFloatingText(FightText, Engine::Color(1, 1, 1, 1));
    ToggleCombatUI(true);
    if (ShopUI* shop = shopUI.Get()) shop->Hide();
}

void GameUIController::OnCombatEnd(bool) {
    // Only unlocks the shop; it appears at the next round start, hero deselection or screen setup.
    canOpenShop = true;
    ToggleCombatUI(false);
    ToggleCombatEndUI(true);
    CloseCharacterSheet();
}

void GameUIController::OnCharacterSelected(CharacterBase& character) { ToggleCharacterSheet(&character, true); }

void GameUIController::OnCharacterDeselected(CharacterBase&) {
    CloseCharacterSheet();
    // During a fight the flag is down, so this call keeps the shop hidden; otherwise deselecting a
    // hero brings it back.
    ToggleShopUI(true);
}

} // namespace Quellor::Game
