/*
 * Plays a list of dialog pages in a box that fades and slides in. Setup stores the pages and
 * starts the opening tweens; the first page is written when the fade ends. Each answer button
 * calls Next with its index, which reports the choice, removes the buttons and shows the following
 * page, or closes the box after the last. Tweens carry the object they move as their id, so
 * KillTweens can stop an opening or closing that is still running.
 */
#include "game/expedition/TutorialDialog.h"

#include "BaseScripts/Runtime/PoolService/IPoolService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/UITweens.h"
#include "game/expedition/DialogAnswer.h"
#include "game/expedition/Typewriter.h"

namespace Quellor::Game {

namespace {

using Tovane::BaseServices::TovaneServices;

} // namespace

void TutorialDialog::KillTweens() {
    if (canvasGroup) Engine::DOTween::Kill(*canvasGroup);
    if (dialogParent) Engine::DOTween::Kill(*dialogParent);
}

void TutorialDialog::Setup(std::vector<DialogData> dialogs, AnswerSelected callback, const std::string& characterSprite) {
    dialogQueue = std::move(dialogs);
    onAnswerSelected = std::move(callback);
    currentDialogIndex = 0;
    if (!characterSprite.empty())
        if (Engine::Image* image = characterImage.Get()) image->SetSprite(characterSprite);
    // A closing fade still running would switch the box off at its end, right after this call has
    // opened it.
    KillTweens();
    if (dialogParent) dialogParent->gameObject().SetActive(true);
    Engine::Handle<TutorialDialog> self(this);
    // The first page depends on this fade's completion, so the dialog needs a canvas group to
    // begin.
    if (canvasGroup)
        Engine::DOFade(*canvasGroup, 1.0f, OpenFadeSeconds).SetId(*canvasGroup).OnComplete([self] {
            if (!self || self->dialogQueue.empty()) return;
            const DialogData& first = self->dialogQueue.front();
            self->SetText(first.dialogtext, first.answers);
        });
    if (dialogParent)
        Engine::DOAnchorPos(*dialogParent, {0, 0}, SlideSeconds).From(Engine::Vector2{0, SlideOffset}).SetId(*dialogParent);
}

void TutorialDialog::SetText(const std::string& dialogtext, const std::vector<std::string>& answers) {
    WriteText(dialogtext);
    for (std::size_t i = 0; i < answers.size(); ++i) {
        // Captured by value, so each button keeps its own position in the answer list.
        const int index = static_cast<int>(i);
        Engine::Handle<TutorialDialog> self(this);
        if (DialogAnswer* answer = CreateAnswerButton(answers[i], [self, index] {
                if (self) self->Next(index);
            }))
            answerButtons.emplace_back(answer);
    }
}

DialogAnswer* TutorialDialog::CreateAnswerButton(const std::string& answerText, std::function<void()> onClick) {
    if (!dialogAnswer) {
        Engine::Log::Error("TutorialDialog: no answer button template");
        return nullptr;
    }
    auto* pool = TovaneServices::PoolService();
    // Copies come from the pool when there is one and are instantiated directly otherwise;
    // ReturnAnswers makes the same choice when it removes them.
    Engine::GameObject* copy = pool != nullptr ? pool->Spawn(dialogAnswer) : &dialogAnswer->Instantiate();
    if (copy == nullptr) return nullptr;
    if (answerParent) copy->transform().SetParent(answerParent.Get(), false);
    // A pooled copy may still have an old place among its siblings; moving it last keeps the
    // buttons in the order of the answers.
    copy->transform().SetAsLastSibling();
    auto* answer = copy->GetComponent<DialogAnswer>();
    if (answer == nullptr) {
        Engine::Log::Error("TutorialDialog: the answer template has no DialogAnswer");
        return nullptr;
    }
    answer->Setup(answerText, std::move(onClick));
    return answer;
}

void TutorialDialog::WriteText(const std::string& text) {
    // The earlier routine is cancelled first, or two of them would write into the same text. A
    // cancelled source stays cancelled, so each text gets a new one.
    StopWriting();
    writeRoutine = std::make_shared<Engine::CancellationTokenSource>();
    Typewriter::Write(dialogText, text, writeRoutine->Token()).Forget(*this);
}

void TutorialDialog::StopWriting() {
    if (writeRoutine) writeRoutine->Cancel();
    writeRoutine.reset();
}

void TutorialDialog::ReturnAnswers() {
    auto* pool = TovaneServices::PoolService();
    for (const Engine::Handle<DialogAnswer>& answer : answerButtons) {
        // A button may have been destroyed in the meantime, in which case its handle is empty.
        if (!answer) continue;
        if (pool != nullptr)
            pool->Despawn(answer.Get(), 0.0f);
        else
            Engine::Destroy(&answer->gameObject());
    }
    answerButtons.clear();
}

void TutorialDialog::Next(int selectedAnswer) {
    if (onAnswerSelected) {
        // The callback may call Setup, which replaces onAnswerSelected; the copy keeps the running
        // function alive.
        auto callback = onAnswerSelected;
        callback(currentDialogIndex, selectedAnswer);
    }
    ReturnAnswers();
    // With two pages the index goes from 0 to 1 and shows the second; the next answer makes it 2,
    // equal to the size, and the box closes.
    ++currentDialogIndex;
    if (currentDialogIndex < static_cast<int>(dialogQueue.size())) {
        const DialogData& page = dialogQueue[static_cast<std::size_t>(currentDialogIndex)];
        SetText(page.dialogtext, page.answers);
    } else {
        Close();
    }
}

void TutorialDialog::Close() {
    ReturnAnswers();
    // A close during the opening fade ends that fade, or its end would show the first page on
    // a closing box.
    KillTweens();
    // The end of the fade needs only the box, so it holds a handle to that and not to the dialog.
    Engine::Handle<Engine::RectTransform> box = dialogParent;
    if (canvasGroup)
        Engine::DOFade(*canvasGroup, 0.0f, CloseFadeSeconds).SetId(*canvasGroup).OnComplete([box] {
            if (box) box->gameObject().SetActive(false);
        });
    if (dialogParent)
        Engine::DOAnchorPos(*dialogParent, {0, SlideOffset}, SlideSeconds).From(Engine::Vector2{0, 0}).SetId(*dialogParent);
}

// Typing stops as soon as the component is disabled, while the tweens run on until OnDestroy.
void TutorialDialog::OnDisable() { StopWriting(); }

void TutorialDialog::OnDestroy() { KillTweens(); }

} // namespace Quellor::Game
