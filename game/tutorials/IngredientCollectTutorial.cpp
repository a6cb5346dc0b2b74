/*
 * The tutorial can start once a ready ingredient exists, points the hand at it, and completes on
 * the next collection or at once when there is nothing to point at. CanStartTutorial stores the
 * controller handle that the other steps read, so it has to run first on the same copy.
 */
#include "game/tutorials/IngredientCollectTutorial.h"

#include "engine/core/World.h"
#include "game/expedition/GameIngredientController.h"
#include "game/expedition/GameUIController.h"
#include "game/expedition/Ingredient.h"
#include "game/menu/GameTutorialHand.h"

namespace Quellor::Game {

std::unique_ptr<BaseGameTutorial> IngredientCollectTutorial::Clone() const {
    auto copy = std::make_unique<IngredientCollectTutorial>();
    // CopyTo is given the copy first and dialog is added by hand; a new field of this class needs
    // its own line here. The controller handle is left out, as each copy looks it up itself.
    CopyTo(*copy);
    copy->dialog = dialog;
    return copy;
}

bool IngredientCollectTutorial::CanStartTutorial() const {
    // Looked up again on each call, so a controller that appears later is still found.
    ingredientController = Engine::FindObjectOfType<GameIngredientController>();
    return FirstRipeIngredient() != nullptr;
}

Ingredient* IngredientCollectTutorial::FirstRipeIngredient() const {
    const GameIngredientController* controller = ingredientController.Get();
    if (controller == nullptr) return nullptr;
    // A handle can resolve to null, so such entries are skipped.
    for (const Engine::Handle<Ingredient>& herb : controller->SpawnedIngredients())
        if (Ingredient* ingredient = herb.Get(); ingredient != nullptr && ingredient->IsReady()) return ingredient;
    return nullptr;
}

Engine::Subscription IngredientCollectTutorial::ListenForCompletion() {
    GameIngredientController* controller = ingredientController.Get();
    if (controller == nullptr) return {};
    return controller->OnIngredientCollectedHandller.Subscribe([this](Ingredient&) { OnTutorialCompleted(); });
}

void IngredientCollectTutorial::PointAtTarget() {
    // A herb still growing cannot be picked, so the hand shows a ripe one.
    Ingredient* ripe = FirstRipeIngredient();
    GameUIController* screens = GameUIController::Instance();
    GameTutorialHand* hand = screens != nullptr ? screens->GameTutorialHand() : nullptr;
    // The ripe herb may have gone since CanStartTutorial saw it; completing avoids waiting on a
    // hand that has no target.
    if (ripe == nullptr || hand == nullptr) {
        OnTutorialCompleted();
        return;
    }
    hand->Setup(ripe->transform());
}

} // namespace Quellor::Game
