#pragma once
// One answer button of the tutorial dialog: a pooled button whose label types itself out and
// whose click hands the answer to the dialog.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/tasks/Cancellation.h"
#include "engine/ui/Text.h"
#include "game/menu/BaseButton.h"

namespace Quellor::Game {

class DialogAnswer : public BaseButton {
public:
    Engine::Handle<Engine::Text> answerText;
    std::function<void()> onClick;

    // Stores the action and types the text; a typing still running here stops first.
    void Setup(const std::string& text, std::function<void()> onClick);
    void BaseOnClick() override;
    void OnDisable() override;

private:
    void StopWriting();
    std::shared_ptr<Engine::CancellationTokenSource> writeRoutine;
};

} // namespace Quellor::Game
