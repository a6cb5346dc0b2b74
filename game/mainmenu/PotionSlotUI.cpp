/*
 * Draws one potion slot and toggles the potion detail window on a click. Init stores the potion
 * and the count mode, and UpdateUI turns them into icon, number and name, so it can be called
 * again when the owned amount changes.
 */
#include "game/mainmenu/PotionSlotUI.h"

#include "BaseScripts/Runtime/TovaneServices.h"
#include "BaseScripts/Runtime/WindowService/IWindowService.h"
#include "game/mainmenu/PotionDetailWindow.h"
#include "game/progression/PotionSystem.h"

namespace Quellor::Game {

void PotionSlotUI::Init(const Game::PotionData* data, int count) {
    // Only the pointer is kept, so the data has to outlive the slot.
    potionData = data;
    forceCount = count;
    UpdateUI();
}

void PotionSlotUI::UpdateUI() {
    if (Engine::Image* icon = iconImage.Get()) icon->SetSprite(potionData != nullptr ? potionData->Icon : "white");
    if (Engine::Text* count = countText.Get()) {
        int shown = forceCount;
        // -1 means the owned amount, and a potion without an entry counts as 0. Other values are
        // shown as given.
        if (shown == -1) {
            shown = 0;
            if (PotionSystem* potions = PotionSystem::Instance(); potions != nullptr && potionData != nullptr) {
                const auto& owned = potions->GetEntity().potions;
                if (const int* amount = owned.Find(potionData->PotionId)) shown = *amount;
            }
        }
        count->SetText(std::to_string(shown));
    }
    if (Engine::Text* name = nameText.Get()) name->SetText(potionData != nullptr ? potionData->PotionName : "");
}

void PotionSlotUI::BaseOnClick() {
    BaseButton::BaseOnClick();
    auto* windows = Tovane::BaseServices::TovaneServices::WindowService();
    if (windows == nullptr || potionData == nullptr) return;
    Tovane::BaseServices::Windows::Window* open = nullptr;
    // The window id is shared by all potions, so a click on another slot also just closes the open
    // window.
    if (windows->IsWindowOpen(PotionDetailWindow::WindowId, open)) {
        open->Close();
        return;
    }
    if (auto* window = windows->Create<PotionDetailWindow>(PotionDetailWindow::WindowId)) {
        window->Init(*potionData);
        window->Show();
    }
}

} // namespace Quellor::Game
