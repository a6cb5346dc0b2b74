/*
 * Shows the drawn power-up offer as pooled cards after a short delay and gives them back to the
 * pool on closing. Showing starts a task that waits, spawns one card per entry of the manager's
 * current offer and then hides the battle screens. The card list is shared by that task, the
 * picking and the closing, and the closed flag keeps a late task from filling it again.
 */
#include "game/expedition/GamePowerUpWindow.h"

#include "BaseScripts/Runtime/PoolService/IPoolService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Awaitables.h"
#include "engine/ui/RectTransform.h"
#include "game/expedition/GamePowerUpManager.h"
#include "game/expedition/GameUIController.h"
#include "game/expedition/PowerUpCard.h"

namespace Quellor::Game {

using Tovane::BaseServices::TovaneServices;

void GamePowerUpWindow::Show() {
    // A second call while the window is visible would start another task and spawn the offer
    // twice.
    if (!isHidden) return;
    Window::Show();
    ShowCards().Forget(*this);
}

Engine::Task<void> GamePowerUpWindow::ShowCards() {
    co_await Engine::Delay(CardsDelayMilliseconds, Engine::DelayType::GameTime);
    // The window may have been closed during the wait; cards spawned now would never be despawned,
    // and the screens would be hidden with nothing to restore them.
    if (isClosed) co_return;
    const GamePowerUpManager* manager = GamePowerUpManager::Instance();
    auto* pool = TovaneServices::PoolService();
    if (manager != nullptr && pool != nullptr) {
        // The manager drew the offer when the round started, so the window shows what it was opened for.
        for (const PowerUpData::RarityData& entry : manager->CurrentOffer()) {
            PowerUpCard* card = pool->Spawn<PowerUpCard>(powerUpCard);
            if (card == nullptr) {
                Engine::Log::Error("Power-up card template is missing or has no PowerUpCard; the offer shows fewer cards");
                continue;
            }
            card->transform().SetParent(powerUpCardsParent.Get(), false);
            card->Init(entry);
            cards.emplace_back(card);
        }
    }
    HideScreensBehind();
}

bool GamePowerUpWindow::Pick(std::size_t index) {
    // The handle is tested as well as the index, because a card can be destroyed while its entry
    // stays in the list.
    if (isClosed || index >= cards.size() || !cards[index]) return false;
    cards[index]->BaseOnClick();
    return true;
}

void GamePowerUpWindow::Close() {
    if (isClosed) return;
    Window::Close();
    RestoreScreensBehind();
    auto* pool = TovaneServices::PoolService();
    for (const Engine::Handle<PowerUpCard>& card : cards)
        if (card && pool != nullptr) pool->Despawn(card.Get(), 0);
    cards.clear();
}

void GamePowerUpWindow::HideScreensBehind() {
    if (GameUIController* screens = GameUIController::Instance()) screens->CloseAllUIs();
}

void GamePowerUpWindow::RestoreScreensBehind() {
    if (GameUIController* screens = GameUIController::Instance()) screens->SetupUIs();
}

} // namespace Quellor::Game
