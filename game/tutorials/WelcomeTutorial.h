#pragma once
// The first tutorial of a run: a welcome dialog, the first purchase (while the round still has
// scripted shop steps) and the combat button, which completes it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/LifetimeToken.h"
#include "engine/events/Subscription.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "game/expedition/TutorialDialog.h"
#include "game/tutorials/BaseGameTutorial.h"

namespace Quellor::Game {

class BaseButton;

class WelcomeTutorial : public BaseGameTutorial {
public:
    // Stays false: the scheduler's active tutorial is what marks it running.
    bool isStarted = false;
    std::string dialogCharacter;
    std::vector<TutorialDialog::DialogData> welcomeDialog;
    std::vector<TutorialDialog::DialogData> firstPurchaseDialog;

    ~WelcomeTutorial() override;

    std::unique_ptr<BaseGameTutorial> Clone() const override;
    bool IsTutorialActive() const override { return isStarted; }
    bool CanStartTutorial() const override;
    void StartTutorial() override;

    // True while it waits for the welcome dialog's answers to show the tap hand.
    bool IsWaitingForAnswers() const { return answerWait && !answerWait->IsCancellationRequested(); }
    bool IsWaitingForPurchase() const { return purchaseListener.IsConnected(); }
    bool IsWaitingForCombat() const { return combatClickListener.IsConnected(); }

private:
    Engine::Task<void> ShowHandOnFirstAnswer(Engine::CancellationToken token);
    void StopWaitingForAnswers();
    void WelcomeDialogOnAnswwerSelected(int dialogIndex, int answerIndex);
    void OnShopItemSelected();
    void PurchaseDialogOnAnswwerSelected(int dialogIndex, int answerIndex);
    void StartCombatTutorial();
    void OnCombatButtonClicked(BaseButton* baseButton);
    TutorialDialog::AnswerSelected Callback(void (WelcomeTutorial::*handler)(int, int));

    std::shared_ptr<Engine::CancellationTokenSource> answerWait;
    Engine::Subscription purchaseListener;
    Engine::Subscription combatClickListener;
    Engine::LifetimeToken life;
};

} // namespace Quellor::Game
