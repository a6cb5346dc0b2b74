#include "game/expedition/DialogAnswer.h"

#include "game/expedition/Typewriter.h"

namespace Quellor::Game {

void DialogAnswer::Setup(const std::string& text, std::function<void()> action) {
    onClick = std::move(action);
    StopWriting();
    writeRoutine = std::make_shared<Engine::CancellationTokenSource>();
    Typewriter::Write(answerText, text, writeRoutine->Token()).Forget(*this);
}

void DialogAnswer::BaseOnClick() {
    BaseButton::BaseOnClick();
    // The action may return this button to the pool; it runs from a copy.
    if (onClick) {
        auto action = onClick;
        action();
    }
}

void DialogAnswer::OnDisable() {
    BaseButton::OnDisable();
    StopWriting();
}

void DialogAnswer::StopWriting() {
    if (writeRoutine) writeRoutine->Cancel();
    writeRoutine.reset();
}

} // namespace Quellor::Game
