#pragma once
// Teaches picking herbs: once a herb on the board is ripe, the hand taps on it; any herb picked
// completes it.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "game/tutorials/DialogGameTutorial.h"

namespace Quellor::Game {

class GameIngredientController;
class Ingredient;

class IngredientCollectTutorial : public DialogGameTutorial {
public:
    std::vector<TutorialDialog::DialogData> dialog;

    std::unique_ptr<BaseGameTutorial> Clone() const override;
    // Finds the scene's herb controller and keeps it.
    bool CanStartTutorial() const override;
    // The first ripe herb in spawn order, or null.
    Ingredient* FirstRipeIngredient() const;

protected:
    const std::vector<TutorialDialog::DialogData>& Pages() const override { return dialog; }
    Engine::Subscription ListenForCompletion() override;
    void PointAtTarget() override;

private:
    mutable Engine::Handle<GameIngredientController> ingredientController;
};

} // namespace Quellor::Game
