/*
 * Opens an invite link on a click and runs two endless attention loops, one for the icon and one
 * for the text. Start launches both loops with tokens from one source, and their tweens share the
 * AnimKey id, so OnDisable can stop everything with one cancel and one kill. The click routine
 * does not use that token.
 */
#include "game/mainmenu/CommunityButton.h"

#include "engine/core/Log.h"
#include "engine/platform/LinkOpener.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"

namespace Quellor::Game {

void CommunityButton::Start() {
    if (Engine::Button* engineButton = Button()) engineButton->onClick.AddListener(*this, [this] { OnClickButton(); });
    StartIconAnimationLoop(loops.Token()).Forget(*this);
    StartTextAnimationLoop(loops.Token()).Forget(*this);
}

void CommunityButton::OnDisable() {
    BaseButton::OnDisable();
    // Cancelled before the kill, so that a loop resumed by the killed tween already finds its
    // token cancelled and ends.
    loops.Cancel();
    Engine::DOTween::Kill(AnimKey());
}

void CommunityButton::OnClickButton() { TryOpenCommunityApp().Forget(*this); }

void CommunityButton::OpenCommunityLink() { TryOpenCommunityApp().Forget(*this); }

Engine::Task<void> CommunityButton::TryOpenCommunityApp() {
    if (communityInviteCode.empty()) {
        Engine::Log::Warning("CommunityButton: no community invite code is set; no link is opened");
        co_return;
    }
    // Not waiting to learn whether the application opened: the web page is the fallback either way.
    Engine::LinkOpener::OpenURL(appLinkPrefix + communityInviteCode);
    co_await Engine::DelaySeconds(1.5f, Engine::DelayType::GameTime);
    Engine::LinkOpener::OpenURL(webLinkPrefix + communityInviteCode);
}

Engine::Task<void> CommunityButton::StartIconAnimationLoop(Engine::CancellationToken token) {
    for (;;) {
        co_await Engine::DelaySeconds(iconDelay, Engine::DelayType::GameTime, token);
        Engine::Transform* target = icon.Get();
        if (target == nullptr) co_return;
        auto tilt = Engine::DOLocalRotate(*target, {0, 0, -20}, tiltDuration).SetEase(Engine::Ease::OutQuad).SetId(AnimKey());
        auto tilted = tilt.AwaitCompletion();
        co_await tilted;
        // The handle is tested again after the wait, because target is a raw pointer taken before
        // it and the icon may have been destroyed.
        if (token.IsCancellationRequested() || !icon) co_return;
        // The turn is added to the tilt: -20 plus 380 gives 360 degrees, so the icon ends upright
        // after a full spin.
        auto spin = Engine::DOLocalRotate(*target, {0, 0, 380}, spinDuration, Engine::RotateMode::LocalAxisAdd)
                        .SetEase(Engine::Ease::InOutCubic)
                        .SetId(AnimKey());
        auto spun = spin.AwaitCompletion();
        co_await spun;
        if (token.IsCancellationRequested() || !icon) co_return;
        // Clears any remainder of the rotation, so that small errors do not build up from round to
        // round.
        target->SetLocalRotation(Engine::Quaternion::Identity());
    }
}

Engine::Task<void> CommunityButton::StartTextAnimationLoop(Engine::CancellationToken token) {
    for (;;) {
        co_await Engine::DelaySeconds(textDelay, Engine::DelayType::GameTime, token);
        Engine::Text* label = text.Get();
        if (label == nullptr) co_return;
        Engine::Transform& target = label->transform();
        const Engine::Vector3 punch{textScaleAmount, textScaleAmount, textScaleAmount};
        auto pulse = Engine::DOPunchScale(target, punch, textScaleDuration, 1, 0.5f).SetId(AnimKey());
        auto pulsed = pulse.AwaitCompletion();
        co_await pulsed;
        if (token.IsCancellationRequested() || !text) co_return;
        // Returns the label to its normal size, so each pulse starts from the same scale.
        target.SetLocalScale({1, 1, 1});
    }
}

} // namespace Quellor::Game
