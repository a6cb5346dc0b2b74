#pragma once
// The short message a purchase shows ("Purchase Success!" or a refusal): it stays a few seconds,
// fades and destroys itself. Only one shows at a time; a popup asked for meanwhile is dropped.
#include <string>

#include "engine/core/Component.h"
#include "engine/tasks/Task.h"

namespace Engine {
class RectTransform;
class Text;
} // namespace Engine

namespace Quellor::Game {

class FeedbackPopUp : public Engine::Component {
public:
    // Set by the template.
    Engine::Handle<Engine::RectTransform> parent;
    Engine::Handle<Engine::Text> popUpText;
    float popUpDisplayTime = 3.0f;

    // Shared by every popup.
    static bool IsShowing() { return isShowing; }

    Engine::RectTransform* rt() const { return parent.Get(); }
    // isSuccess does not change the look.
    void Init(const std::string& text, bool isSuccess, float displayTime);

    void OnDisable() override;

private:
    Engine::Task<void> Hide();
    void KillTextTweens();

    static inline bool isShowing = false;
};

} // namespace Quellor::Game
