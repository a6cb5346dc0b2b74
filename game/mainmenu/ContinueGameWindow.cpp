/*
 * Both choices end by asking the level service for the next level and closing the window; they
 * differ in whether the saved run is reset first.
 */
#include "game/mainmenu/ContinueGameWindow.h"

#include "BaseScripts/Runtime/LevelService/ILevelService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "game/expedition/ExpeditionSaveSystem.h"

namespace Quellor::Game {

using Tovane::BaseServices::TovaneServices;

void ContinueGameWindow::ContinueGame() {
    if (auto* levels = TovaneServices::LevelService()) levels->LoadNextLevel().Forget();
    Close();
}

void ContinueGameWindow::ResetSavedDataAndStartGame() {
    // The reset comes before the load, so the next level doesn't start from the old run.
    if (ExpeditionSaveSystem* save = ExpeditionSaveSystem::Instance()) save->ResetExpeditionData();
    if (auto* levels = TovaneServices::LevelService()) levels->LoadNextLevel().Forget();
    Close();
}

} // namespace Quellor::Game
