#pragma once
// Teaches equipping: once the run's inventory holds an item, the hand swipes from the first item
// slot to a hero suited to it; any item given to a hero completes it.
#include <memory>
#include <vector>

#include "game/tutorials/DialogGameTutorial.h"

namespace Quellor::Game {

class ItemTutorial : public DialogGameTutorial {
public:
    std::vector<TutorialDialog::DialogData> itemDialog;

    std::unique_ptr<BaseGameTutorial> Clone() const override;
    bool CanStartTutorial() const override;

protected:
    const std::vector<TutorialDialog::DialogData>& Pages() const override { return itemDialog; }
    Engine::Subscription ListenForCompletion() override;
    void PointAtTarget() override;
};

} // namespace Quellor::Game
