/*
 * Fills the button's texts from the saved run once in Start, then decides again at each tap what
 * to do. Play asks the save itself instead of relying on the label, so a run saved or cleared
 * after Start still changes the outcome. The two outcomes exclude each other: a saved run leads to
 * the continue window, and a level is loaded only without one.
 */
#include "game/mainmenu/PlayButton.h"

#include <algorithm>

#include "BaseScripts/Runtime/LevelService/ILevelService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "BaseScripts/Runtime/WindowService/IWindowService.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/expedition/ExpeditionSaveSystem.h"
#include "game/mainmenu/ContinueGameWindow.h"

namespace Quellor::Game {

using Tovane::BaseServices::TovaneServices;

void PlayButton::Start() {
    if (Engine::Button* engineButton = Button()) engineButton->onClick.AddListener(*this, [this] { Play(); });
    const ExpeditionSaveSystem* save = ExpeditionSaveSystem::Instance();
    const bool saved = save != nullptr && save->HasExpeditionData();
    if (Engine::RectTransform* group = continueGroup.Get()) group->gameObject().SetActive(saved);
    if (saved)
        if (const ExpeditionEntity* run = save->GetExpeditionData()) {
            if (Engine::Text* text = currentHealthText.Get()) text->SetText(std::to_string(run->health));
            const auto& results = run->CombatResults();
            // Counts only fights of type Player that were won: two such wins, one such loss and a
            // win of another type give 2.
            const auto wins = std::count_if(results.begin(), results.end(), [](const CombatHistory& h) {
                return h.combatType == CombatType::Player && h.hasWin;
            });
            if (Engine::Text* text = currentWinText.Get()) text->SetText(std::to_string(wins));
        }
    if (Engine::Text* text = buttonText.Get()) text->SetText(saved ? ContinueLabel : BattleLabel);
}

void PlayButton::Play() {
    auto* windows = TovaneServices::WindowService();
    Tovane::BaseServices::Windows::Window* open = nullptr;
    // An open continue window ends the tap before anything is created, so repeated taps do not
    // stack windows.
    if (windows != nullptr && windows->IsWindowOpen(ContinueGameWindow::WindowId, open)) return;
    const ExpeditionSaveSystem* save = ExpeditionSaveSystem::Instance();
    if (save != nullptr && save->HasExpeditionData()) {
        if (windows != nullptr)
            if (auto* window = windows->Create(ContinueGameWindow::WindowId, nullptr, false)) window->Show();
        // Returns even when no window could be made, so a saved run is not bypassed by loading a
        // level.
        return;
    }
    // Stays off: a second tap while the battle scene loads starts nothing more.
    if (Engine::Button* engineButton = Button()) engineButton->SetInteractable(false);
    if (auto* levels = TovaneServices::LevelService()) levels->LoadNextLevel().Forget();
}

} // namespace Quellor::Game
