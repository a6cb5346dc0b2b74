/*
 * Copies one card per stored run into the list, or shows the note when there is no history entry.
 */
#include "game/mainmenu/ExpeditionHistoryPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/expedition/ExpeditionSaveSystem.h"
#include "game/mainmenu/ExpeditionHistoryCard.h"

namespace Quellor::Game {

void ExpeditionHistoryPanel::Start() {
    const ExpeditionSaveSystem* save = ExpeditionSaveSystem::Instance();
    const ExpeditionHistoryEntity* history = save != nullptr ? save->GetExpeditionHistoryData() : nullptr;
    if (history == nullptr) return;
    const auto& entries = history->historyDatas;
    // The note is settled before the template check, so it is right even when no cards can be
    // made.
    if (Engine::GameObject* note = noBattleText.Get()) note->SetActive(entries.empty());
    if (!historyCardTemplate) return;
    // Stored oldest first; the newest run goes on top.
    for (int index = static_cast<int>(entries.size()) - 1; index >= 0; --index) {
        // The index is signed so that it can reach -1 and end the countdown; an empty history
        // starts there and makes no cards.
        auto& copy = historyCardTemplate->Instantiate(historyCardParent.Get());
        if (auto* card = copy.GetComponent<ExpeditionHistoryCard>()) card->Initialize(entries[index], index);
    }
}

} // namespace Quellor::Game
