/*
 * Runs the lesson as a small state machine: waiting, started, completed. OnEnable either switches
 * the object off or launches StartTutorial, which waits a few frames, hands out the ingredient and
 * shows the hands. From then on Update watches the controller's selection, and ends the lesson
 * once it matches a potion. The hands belong to the ingredient slots, so ShowHands works on
 * whichever slots the controller holds at that moment.
 */
#include "game/mainmenu/PotionMenuTutorial.h"

#include "BaseScripts/Runtime/SaveService/ISaveService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Awaitables.h"
#include "game/mainmenu/IngredientSlotUI.h"
#include "game/mainmenu/PotionScreenController.h"
#include "game/progression/PotionSystem.h"

namespace Quellor::Game {

void PotionMenuTutorial::OnEnable() {
    PotionSystem* potions = PotionSystem::Instance();
    isTutorialCompleted = potions != nullptr && potions->GetEntity().isMenuTutorialCompleted;
    if (isTutorialCompleted) {
        gameObject().SetActive(false);
        return;
    }
    // Each visit gets a fresh source, because a cancelled one cannot be used for a new wait.
    startCancellation = std::make_unique<Engine::CancellationTokenSource>();
    StartTutorial(startCancellation->Token()).Forget(*this);
}

void PotionMenuTutorial::OnDisable() {
    // Leaving the screen abandons a lesson still waiting to start; the next visit starts it again.
    if (startCancellation) startCancellation->Cancel();
    // Hands are hidden only if the lesson got as far as showing them; clearing the flag then keeps
    // Update idle.
    if (isTutorialStarted) ShowHands(false);
    isTutorialStarted = false;
}

void PotionMenuTutorial::OnDestroy() {
    if (startCancellation) startCancellation->Cancel();
}

Engine::Task<void> PotionMenuTutorial::StartTutorial(Engine::CancellationToken token) {
    // These waits are the only points where the token can stop the task; what follows runs in one
    // go.
    for (int i = 0; i < 5; ++i) co_await Engine::NextFrame(token);
    PotionSystem* potions = PotionSystem::Instance();
    PotionScreenController* controller = screen.Get();
    if (potions == nullptr || controller == nullptr) co_return;
    isTutorialStarted = true;
    const int* owned = potions->GetEntity().ingredients.Find(tutorialIngredientId);
    // A missing entry counts as owning none. The gift is two whenever fewer than two are owned.
    if (owned == nullptr || *owned < 2) potions->GainIngredient(tutorialIngredientId, 2);
    // Refreshes the slots before the hands go up, since ShowHands walks the controller's current
    // slots.
    controller->UpdateIngredients();
    ShowHands(true);
}

void PotionMenuTutorial::Update() {
    if (!isTutorialStarted) return;
    PotionSystem* potions = PotionSystem::Instance();
    PotionScreenController* controller = screen.Get();
    if (potions == nullptr || controller == nullptr) return;
    // Null means the selection matches no potion yet, so the lesson goes on.
    if (potions->GetPotionByIngredients(controller->SelectedIngredients()) == nullptr) {
        // Slots put back in the pool lose their hands: point again at those without one, now and
        // then, so a button still waiting for a hand from the pool is not asked twice.
        if (++framesSinceHandCheck >= HandCheckFrames) {
            // With HandCheckFrames at 10, nine updates pass and the tenth looks through the slots,
            // then the count starts over.
            framesSinceHandCheck = 0;
            for (const auto& handle : controller->CurrentIngredientSlots())
                if (IngredientSlotUI* slot = handle.Get(); slot != nullptr && slot->TapTutorialHand() == nullptr)
                    slot->ShowTutorialHand();
        }
        return;
    }
    // Hands go first, then the flags: with isTutorialStarted false, the next Update returns at
    // once and this ending runs a single time.
    ShowHands(false);
    isTutorialCompleted = true;
    isTutorialStarted = false;
    potions->GetEntity().isMenuTutorialCompleted = true;
    if (auto* save = Tovane::BaseServices::TovaneServices::SaveService())
        if (auto entity = save->GetTypeData<PotionSystemEntity>()) save->SetTypeData(entity);
}

void PotionMenuTutorial::ShowHands(bool shown) {
    PotionScreenController* controller = screen.Get();
    if (controller == nullptr) return;
    for (const auto& handle : controller->CurrentIngredientSlots())
        if (IngredientSlotUI* slot = handle.Get()) {
            if (shown)
                slot->ShowTutorialHand();
            else
                slot->HideTutorialHand();
        }
}

} // namespace Quellor::Game
