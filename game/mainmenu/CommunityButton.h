#pragma once
// The button to the game's community on an outside chat service. It draws the eye with a tilting
// and spinning icon and a pulsing text; a click opens the chat application's invite and, 1.5
// seconds of game time later, the same invite as a web page. Its loops start once and end for
// good when the button is deactivated.
#include <string>

#include "engine/core/Transform.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Text.h"
#include "game/menu/BaseButton.h"

namespace Quellor::Game {

class CommunityButton : public BaseButton {
public:
    // Set by the button's template.
    Engine::Handle<Engine::Transform> icon;
    Engine::Handle<Engine::Text> text;
    std::string communityInviteCode;
    std::string appLinkPrefix;
    std::string webLinkPrefix;
    float iconDelay = 5.0f;
    float tiltDuration = 0.2f;
    float spinDuration = 1.0f;
    float textDelay = 2.0f;
    float textScaleAmount = 0.2f;
    float textScaleDuration = 0.5f;

    // Both start one link routine.
    void OnClickButton();
    void OpenCommunityLink();
    Engine::Task<void> TryOpenCommunityApp();

    Engine::Task<void> StartIconAnimationLoop(Engine::CancellationToken token);
    Engine::Task<void> StartTextAnimationLoop(Engine::CancellationToken token);

    void Start() override;
    void OnDisable() override;

private:
    Engine::CancellationTokenSource loops;
};

} // namespace Quellor::Game
