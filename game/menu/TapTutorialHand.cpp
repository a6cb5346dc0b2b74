#include "game/menu/TapTutorialHand.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/UITweens.h"
#include "engine/ui/RectTransformUtility.h"

namespace Yst::Game {

namespace {

Engine::Tween FadeImage(Engine::Image& image, float from, float to, float duration) {
    return Engine::DOFade(image, to, duration).From(from);
}

Engine::Tween ScaleFrom(Engine::Transform& transform, float from, float to, float duration) {
    return Engine::DOScale(transform, to, duration).From(Engine::Vector3(from, from, from));
}

} // namespace

Engine::RectTransform* TapTutorialHand::RectTransform() const { return dynamic_cast<Engine::RectTransform*>(&transform()); }

std::string TapTutorialHand::AnimId() const { return "tap_tutorial_hand_anim_" + std::to_string(GetInstanceID()); }

void TapTutorialHand::DoAnimation() {
    Engine::RectTransform* rect = handTransform.Get();
    DoAnimation(rect != nullptr ? rect->localPosition() : Engine::Vector3::Zero(), true);
}

bool TapTutorialHand::UpdateHangingSide() {
    Engine::RectTransform* root = RectTransform();
    if (root == nullptr) return false;
    if (!edgeAnchorsKept) {
        keptAnchorMin = root->anchorMin();
        keptAnchorMax = root->anchorMax();
        edgeAnchorsKept = true;
    }
    // Only a hand hung from the lower edge of what it points at can move to the upper one.
    bool above = false;
    const auto* button = dynamic_cast<const Engine::RectTransform*>(transform().parent());
    const Engine::RectTransform* picture = handTransform.Get();
    if (keptAnchorMin.y == 0.0f && keptAnchorMax.y == 0.0f && button != nullptr && picture != nullptr) {
        // Where the fingertip is when hung from the lower edge; the picture hangs below it by about
        // its height. Off the screen's foot, the hand points down at the upper edge instead.
        float fingertip = Engine::RectTransformUtility::WorldToScreenPoint(nullptr, transform().position()).y;
        if (root->anchorMin().y == 1.0f) fingertip -= button->ScreenRect().height;
        above = fingertip - picture->ScreenRect().height < 0.0f;
    }
    if (sidePlaced && above == hangsAbove) return false;
    root->SetAnchors(above ? Engine::Vector2{keptAnchorMin.x, 1.0f} : keptAnchorMin,
                     above ? Engine::Vector2{keptAnchorMax.x, 1.0f} : keptAnchorMax);
    hangsAbove = above;
    sidePlaced = true;
    return true;
}

void TapTutorialHand::LateUpdate() {
    // The button may still be sliding in when the hand comes: its side is looked at again until
    // the hand is closed.
    if (!sidePlaced) return;
    if (UpdateHangingSide()) transform().SetRotation(Engine::Quaternion::Euler(0, 0, tilt + (hangsAbove ? 180.0f : 0.0f)));
}

void TapTutorialHand::KillCloseFades() {
    // They carry no id, so a hand taken out of the pool again would otherwise fade away.
    handFadeOut.Kill();
    circleFadeOut.Kill();
}

void TapTutorialHand::DoAnimation(Engine::Vector3 position, bool isLocalPos) {
    try {
        Engine::DOTween::Kill(AnimId());
        KillCloseFades();
        Engine::RectTransform* rect = handTransform.Get();
        Engine::Image* handImage = hand.Get();
        Engine::Image* circleImage = circle.Get();
        if (rect == nullptr || handImage == nullptr || circleImage == nullptr) {
            Engine::Log::Warning("TapTutorialHand: handTransform, hand veya circle null.");
            return;
        }
        if (isLocalPos)
            rect->SetLocalPosition(position);
        else
            rect->SetPosition(position);

        sidePlaced = false;
        UpdateHangingSide();
        const float screenX = Engine::RectTransformUtility::WorldToScreenPoint(nullptr, transform().position()).x;
        tilt = screenX < Engine::Screen::Width() * 0.5f ? -15.0f : -75.0f;
        transform().SetRotation(Engine::Quaternion::Euler(0, 0, tilt + (hangsAbove ? 180.0f : 0.0f)));

        const std::string id = AnimId();
        FadeImage(*handImage, 0, 1, 0.35f).SetId(id);
        FadeImage(*circleImage, 0, 1, 0.35f).SetId(id);
        Engine::DOTween::Sequence()
            .Append(ScaleFrom(handImage->transform(), 1.2f, 0.9f, 0.5f))
            .Join(ScaleFrom(circleImage->transform(), 1.2f, 0.9f, 0.5f))
            .AppendInterval(0.35f)
            .Append(ScaleFrom(handImage->transform(), 0.9f, 1.2f, 0.5f))
            .Join(ScaleFrom(circleImage->transform(), 0.9f, 1.2f, 0.5f))
            .AppendInterval(0.15f)
            .SetLoops(-1, Engine::LoopType::Restart)
            .SetId(id);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("HANDLED: Error TapTutorialHand DoAnimation: ") + e.what());
    }
}

void TapTutorialHand::Close() {
    sidePlaced = false;
    Engine::DOTween::Kill(AnimId());
    KillCloseFades();
    if (Engine::Image* handImage = hand.Get()) handFadeOut = FadeImage(*handImage, 1, 0, 0.35f);
    if (Engine::Image* circleImage = circle.Get()) circleFadeOut = FadeImage(*circleImage, 1, 0, 0.35f);
}

void TapTutorialHand::OnDestroy() {
    Engine::DOTween::Kill(AnimId());
    KillCloseFades();
}

} // namespace Yst::Game
