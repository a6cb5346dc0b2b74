#pragma once
// The in-run tutorials' dialog box: a character picture, a page text typed out letter by letter
// and one button per answer. Each answer reports the page and the answer to the tutorial that
// opened the dialog and moves to the next page; the box slides away after the last one.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/tasks/Cancellation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Quellor::Game {

class DialogAnswer;

class TutorialDialog : public Engine::Component {
public:
    struct DialogData {
        std::string dialogtext;
        std::vector<std::string> answers;
    };
    using AnswerSelected = std::function<void(int page, int answer)>;

    static constexpr float OpenFadeSeconds = 0.3f;
    static constexpr float SlideSeconds = 0.5f;
    static constexpr float CloseFadeSeconds = 0.5f;
    static constexpr float SlideOffset = -200.0f;

    Engine::Handle<Engine::CanvasGroup> canvasGroup;
    Engine::Handle<Engine::RectTransform> dialogParent;
    Engine::Handle<Engine::Image> characterImage;
    Engine::Handle<Engine::Text> dialogText;
    Engine::Handle<Engine::RectTransform> answerParent;
    // A template carrying a DialogAnswer.
    Engine::PrefabRef dialogAnswer;
    std::vector<Engine::Handle<DialogAnswer>> answerButtons;
    int currentDialogIndex = 0;
    std::vector<DialogData> dialogQueue;
    AnswerSelected onAnswerSelected;

    const std::vector<Engine::Handle<DialogAnswer>>& Answers() const { return answerButtons; }

    // Opens on the first page; an empty sprite keeps the picture as it was.
    void Setup(std::vector<DialogData> dialogs, AnswerSelected onAnswerSelected, const std::string& characterSprite = {});
    void SetText(const std::string& dialogtext, const std::vector<std::string>& answers);
    // An answer button's click.
    void Next(int selectedAnswer);
    // Removes the answers and hides the box.
    void Close();

    void OnDisable() override;
    void OnDestroy() override;

private:
    DialogAnswer* CreateAnswerButton(const std::string& answerText, std::function<void()> onClick);
    void WriteText(const std::string& text);
    void StopWriting();
    void ReturnAnswers();
    void KillTweens();

    std::shared_ptr<Engine::CancellationTokenSource> writeRoutine;
};

} // namespace Quellor::Game
