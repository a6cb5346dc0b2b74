/*
 * A chain of callbacks leads from the welcome dialog through an optional first purchase to the
 * combat button, whose click completes the tutorial. The screens are hidden while a dialog talks
 * and restored before the player has to act in the shop. Alongside the first dialog, a coroutine
 * waits for answers to appear and puts the tap hand on the first one. What the tutorial waits for
 * is held in answerWait, purchaseListener and combatClickListener, each released once its step is
 * over.
 */
#include "game/tutorials/WelcomeTutorial.h"

#include "engine/tasks/Awaitables.h"
#include "game/content/RoundData.h"
#include "game/expedition/DialogAnswer.h"
#include "game/expedition/ExpeditionManager.h"
#include "game/expedition/GameUIController.h"
#include "game/expedition/ShopUI.h"
#include "game/menu/BaseButton.h"
#include "game/menu/ButtonManager.h"
#include "game/tutorials/GameTutorialManager.h"

namespace Quellor::Game {

namespace {

TutorialDialog* Dialog() {
    GameUIController* screens = GameUIController::Instance();
    return screens != nullptr ? screens->TutorialDialog() : nullptr;
}

void HideScreens() {
    if (GameUIController* screens = GameUIController::Instance()) {
        screens->CloseAllUIs();
        // RestoreScreens has to follow on each path, or the shop stays barred.
        screens->canOpenShop = false;
    }
}

void RestoreScreens() {
    if (GameUIController* screens = GameUIController::Instance()) {
        // Allowed again before SetupUIs, so the screens are set up with the shop permitted.
        screens->canOpenShop = true;
        screens->SetupUIs();
    }
}

BaseButton* CombatButton() {
    ShopUI* shop = ShopUI::Instance();
    return shop != nullptr ? shop->CombatButton() : nullptr;
}

} // namespace

// The waiting coroutine touches answerWait through this, so the wait is cancelled before the
// object goes.
WelcomeTutorial::~WelcomeTutorial() { StopWaitingForAnswers(); }

std::unique_ptr<BaseGameTutorial> WelcomeTutorial::Clone() const {
    auto copy = std::make_unique<WelcomeTutorial>();
    // Asset fields are copied one by one, so a new one must be added here; listeners and the wait
    // start empty in the copy.
    copy->TutorialId = TutorialId;
    copy->TutorialIndex = TutorialIndex;
    copy->dialogCharacter = dialogCharacter;
    copy->welcomeDialog = welcomeDialog;
    copy->firstPurchaseDialog = firstPurchaseDialog;
    return copy;
}

bool WelcomeTutorial::CanStartTutorial() const { return ExpeditionManager::Instance() != nullptr; }

TutorialDialog::AnswerSelected WelcomeTutorial::Callback(void (WelcomeTutorial::*handler)(int, int)) {
    // The dialog may hold this callback longer than the tutorial lives. The watch is tested before
    // this is used, so a late answer does nothing.
    return [this, handler, alive = life.Watch()](int page, int answer) {
        if (alive.IsAlive()) (this->*handler)(page, answer);
    };
}

void WelcomeTutorial::StartTutorial() {
    HideScreens();
    if (TutorialDialog* dialog = Dialog())
        dialog->Setup(welcomeDialog, Callback(&WelcomeTutorial::WelcomeDialogOnAnswwerSelected), dialogCharacter);
    // Ends a wait left from an earlier start before its source is replaced.
    StopWaitingForAnswers();
    answerWait = std::make_shared<Engine::CancellationTokenSource>();
    // Bound to the manager as well: the wait ends with the battle scene, whatever the dialog shows.
    if (GameTutorialManager* manager = GameTutorialManager::Instance())
        ShowHandOnFirstAnswer(answerWait->Token()).Forget(*manager);
    else
        StopWaitingForAnswers();
}

Engine::Task<void> WelcomeTutorial::ShowHandOnFirstAnswer(Engine::CancellationToken token) {
    co_await Engine::WaitUntil(
        [] {
            const TutorialDialog* dialog = Dialog();
            // A page with a single answer does not end the wait; the hand appears only when there
            // is a choice of two or more.
            return dialog != nullptr && dialog->Answers().size() > 1;
        },
        token);
    // The wait is over, so IsWaitingForAnswers turns false.
    answerWait.reset();
    // Fetched again, as the pointer used inside the condition is local to it.
    const TutorialDialog* dialog = Dialog();
    if (dialog == nullptr || dialog->Answers().empty()) co_return;
    if (DialogAnswer* first = dialog->Answers().front().Get()) first->ShowTutorialHand();
}

void WelcomeTutorial::StopWaitingForAnswers() {
    if (answerWait) answerWait->Cancel();
    answerWait.reset();
}

void WelcomeTutorial::WelcomeDialogOnAnswwerSelected(int dialogIndex, int) {
    // Answering the first page removes the hand from all its answers, whichever one was picked.
    if (dialogIndex == 0)
        if (const TutorialDialog* dialog = Dialog())
            for (const auto& answer : dialog->Answers())
                if (DialogAnswer* button = answer.Get()) button->HideTutorialHand();
    // Only the last page moves on: with three pages, that is index 2.
    if (dialogIndex != static_cast<int>(welcomeDialog.size()) - 1) return;
    // If no page offered two answers the wait is still running; left alone, it could put the hand
    // on the purchase dialog, which uses the same window.
    StopWaitingForAnswers();
    RestoreScreens();
    const ShopUI* shop = ShopUI::Instance();
    const ExpeditionManager* run = ExpeditionManager::Instance();
    const std::size_t scriptedSteps = run != nullptr ? run->GetRoundData().shopDatas.size() : 0;
    // With two scripted steps, index 1 waits for a purchase and index 2 goes straight to combat.
    // The sign is tested before the cast to an unsigned type.
    if (shop != nullptr && shop->ShopDataIndex() >= 0 && static_cast<std::size_t>(shop->ShopDataIndex()) < scriptedSteps) {
        purchaseListener = ShopUI::Instance()->OnShopItemSelected.Subscribe([this] { OnShopItemSelected(); });
        return;
    }
    StartCombatTutorial();
}

void WelcomeTutorial::OnShopItemSelected() {
    // Dropped first, so a second purchase does not start the dialog again.
    purchaseListener = {};
    HideScreens();
    if (TutorialDialog* dialog = Dialog())
        dialog->Setup(firstPurchaseDialog, Callback(&WelcomeTutorial::PurchaseDialogOnAnswwerSelected), dialogCharacter);
}

void WelcomeTutorial::PurchaseDialogOnAnswwerSelected(int dialogIndex, int) {
    if (dialogIndex != static_cast<int>(firstPurchaseDialog.size()) - 1) return;
    RestoreScreens();
    StartCombatTutorial();
}

void WelcomeTutorial::StartCombatTutorial() {
    if (ButtonManager* buttons = ButtonManager::Instance())
        combatClickListener = buttons->OnButtonClicked.Subscribe([this](BaseButton* button) { OnCombatButtonClicked(button); });
    if (BaseButton* combat = CombatButton()) combat->ShowTutorialHand();
}

void WelcomeTutorial::OnCombatButtonClicked(BaseButton* baseButton) {
    BaseButton* combat = CombatButton();
    // The event reports every button. Past this test combat is non-null too, because it equals a
    // non-null pointer.
    if (baseButton == nullptr || baseButton != combat) return;
    // Released before completing, so another click cannot complete the tutorial twice.
    combatClickListener = {};
    combat->HideTutorialHand();
    OnTutorialCompleted();
}

} // namespace Quellor::Game
