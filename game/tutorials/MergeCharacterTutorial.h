#pragma once
// Teaches merging: once two board heroes are twins (same hero, same stars), the hand swipes one
// onto the other; any merge completes it.
#include <memory>
#include <vector>

#include "game/tutorials/DialogGameTutorial.h"

namespace Quellor::Game {

class MergeCharacterTutorial : public DialogGameTutorial {
public:
    std::vector<TutorialDialog::DialogData> mergeDialog;

    std::unique_ptr<BaseGameTutorial> Clone() const override;
    bool CanStartTutorial() const override;

protected:
    const std::vector<TutorialDialog::DialogData>& Pages() const override { return mergeDialog; }
    Engine::Subscription ListenForCompletion() override;
    void PointAtTarget() override;
};

} // namespace Quellor::Game
