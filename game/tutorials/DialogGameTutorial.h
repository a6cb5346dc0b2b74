#pragma once
// A tutorial that hides the battle screens and closes the shop while its dialog talks, points at
// what to do once the last page is answered, and completes on the game event that shows the
// player did it. The screens come back when it completes.
#include <string>
#include <vector>

#include "engine/core/LifetimeToken.h"
#include "engine/events/Subscription.h"
#include "game/expedition/TutorialDialog.h"
#include "game/tutorials/BaseGameTutorial.h"

namespace Quellor::Game {

class DialogGameTutorial : public BaseGameTutorial {
public:
    bool isStarted = false;
    // The speaker's picture, a sprite name.
    std::string dialogCharacter;

    bool IsTutorialActive() const override { return isStarted; }
    void StartTutorial() override;
    void OnTutorialCompleted() override;
    // True while the tutorial listens to its completion event.
    bool IsListening() const { return completionListener.IsConnected(); }

protected:
    void CopyTo(DialogGameTutorial& copy) const;
    virtual const std::vector<TutorialDialog::DialogData>& Pages() const = 0;
    virtual Engine::Subscription ListenForCompletion() = 0;
    // After the last page: point at the target, or complete when it has gone.
    virtual void PointAtTarget() = 0;

private:
    void OnDialogAnswerSelected(int dialogIndex, int answerIndex);

    Engine::Subscription completionListener;
    // The dialog may outlive this copy; its callback checks first.
    Engine::LifetimeToken life;
};

} // namespace Quellor::Game
