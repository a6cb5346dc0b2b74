#pragma once
// The battle scene's screen switcher: on the run's round events, the fight's start and end and
// the board's hero selection it shows and hides the shop, the intro screens, the combat HUD, the
// combat-end screen and the character sheet window. It also holds the scene's references that
// the tutorials reach through it, and the flag with which they keep the shop closed.
#include "engine/core/Object.h"
#include "engine/core/SingletonComponent.h"

class CombatUI;

namespace Quellor::Game {

class CharacterBase;
class CharacterSheetUI;
class CombatEndUI;
class FloatingTextController;
class GameTutorialHand;
class MonsterEncounterUI;
class PlayerStatsUI;
class RoundData;
class ShopUI;
class TutorialDialog;
class VersusUI;

class GameUIController : public Engine::SingletonComponent<GameUIController> {
public:
    static constexpr const char* FightText = "Fight!";

    Engine::Handle<ShopUI> shopUI;
    Engine::Handle<CombatEndUI> combatEndUI;
    Engine::Handle<::CombatUI> combatUI;
    Engine::Handle<Quellor::Game::VersusUI> versusUI;
    Engine::Handle<Quellor::Game::MonsterEncounterUI> monsterEncounterUI;
    Engine::Handle<Quellor::Game::PlayerStatsUI> playerStatsUI;
    Engine::Handle<Quellor::Game::TutorialDialog> tutorialDialog;
    Engine::Handle<Quellor::Game::GameTutorialHand> tutorialHand;
    Engine::Handle<Quellor::Game::FloatingTextController> floatingTextController;
    bool canOpenShop = true;

    Quellor::Game::PlayerStatsUI* PlayerStatsUI() const { return playerStatsUI.Get(); }
    Quellor::Game::TutorialDialog* TutorialDialog() const { return tutorialDialog.Get(); }
    Quellor::Game::GameTutorialHand* GameTutorialHand() const { return tutorialHand.Get(); }
    Quellor::Game::FloatingTextController* FloatingTextController() const { return floatingTextController.Get(); }

    void ToggleShopUI(bool state);
    void ToggleCombatUI(bool state);
    void ToggleCombatEndUI(bool state);
    // True opens "character_sheet_window" (or takes the open one) and fills it with the
    // character; false closes it.
    void ToggleCharacterSheet(CharacterBase* character, bool state);
    // Restores the screens after a window or a tutorial: the fight's HUD during a fight, else the
    // shop when it may open; the character sheet closes either way.
    void SetupUIs();
    void CloseAllUIs();

    void OnRoundStart(int round, const RoundData& roundData);
    void OnSwitchToCombat(int round, const RoundData& roundData);
    void OnRoundEnd(int round, const RoundData& roundData);
    void OnCombatStart();
    void OnCombatEnd(bool hasWin);
    void OnCharacterSelected(CharacterBase& character);
    void OnCharacterDeselected(CharacterBase& character);

    void Start() override;

private:
    void CloseCharacterSheet();
};

} // namespace Quellor::Game
