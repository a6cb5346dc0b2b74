#include "game/tutorials/DialogGameTutorial.h"

#include "game/expedition/GameUIController.h"
#include "game/menu/GameTutorialHand.h"

namespace Quellor::Game {

void DialogGameTutorial::CopyTo(DialogGameTutorial& copy) const {
    copy.TutorialId = TutorialId;
    copy.TutorialIndex = TutorialIndex;
    copy.dialogCharacter = dialogCharacter;
}

void DialogGameTutorial::StartTutorial() {
    isStarted = true;
    GameUIController* screens = GameUIController::Instance();
    if (screens != nullptr) {
        screens->CloseAllUIs();
        screens->canOpenShop = false;
    }
    completionListener = ListenForCompletion();
    if (screens == nullptr) return;
    if (TutorialDialog* dialog = screens->TutorialDialog())
        dialog->Setup(
            Pages(),
            [this, alive = life.Watch()](int page, int answer) {
                if (alive.IsAlive()) OnDialogAnswerSelected(page, answer);
            },
            dialogCharacter);
}

void DialogGameTutorial::OnDialogAnswerSelected(int dialogIndex, int) {
    if (!isStarted || dialogIndex != static_cast<int>(Pages().size()) - 1) return;
    PointAtTarget();
}

void DialogGameTutorial::OnTutorialCompleted() {
    BaseGameTutorial::OnTutorialCompleted();
    completionListener = {};
    isStarted = false;
    GameUIController* screens = GameUIController::Instance();
    if (screens == nullptr) return;
    if (TutorialDialog* dialog = screens->TutorialDialog()) dialog->Close();
    if (GameTutorialHand* hand = screens->GameTutorialHand()) hand->Close();
    screens->canOpenShop = true;
    screens->SetupUIs();
}

} // namespace Quellor::Game
