#include "game/menu/GameTutorialHand.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/UITweens.h"
#include "engine/ui/Canvas.h"

namespace Quellor::Game {

namespace {

Engine::Tween FadeImage(Engine::Image& image, float from, float to, float duration) {
    return Engine::DOFade(image, to, duration).From(from);
}

Engine::Tween ScaleFrom(Engine::Transform& transform, float from, float to, float duration) {
    return Engine::DOScale(transform, to, duration).From(Engine::Vector3(from, from, from));
}

Engine::Vector3 ScreenPointOf(const Engine::Transform& target) {
    Engine::Camera* main = Engine::Camera::main();
    return main != nullptr ? main->WorldToScreenPoint(target.position()) : target.position();
}

} // namespace

std::string GameTutorialHand::AnimId() const { return "game_tutorial_hand_anim_" + std::to_string(GetInstanceID()); }

void GameTutorialHand::Start() {
    if (Engine::RectTransform* rect = handTransform.Get()) rect->gameObject().SetActive(false);
}

void GameTutorialHand::OnDestroy() { Engine::DOTween::Kill(AnimId()); }

void GameTutorialHand::Setup(const Engine::Transform& target) { TapAnimation(ScreenPointOf(target)); }

void GameTutorialHand::Setup(const Engine::Transform& target, const Engine::Transform& swipeTarget) {
    SwipeAnimation(ScreenPointOf(target), ScreenPointOf(swipeTarget));
}

void GameTutorialHand::Setup(Engine::Vector3 from, const Engine::Transform& swipeTarget) {
    SwipeAnimation(from, ScreenPointOf(swipeTarget));
}

float GameTutorialHand::CanvasScale() const {
    const Engine::Transform* parent = transform().parent();
    const Engine::Canvas* canvas = parent != nullptr ? parent->gameObject().GetComponent<Engine::Canvas>() : nullptr;
    const float scale = canvas != nullptr ? canvas->scaleFactor() : 1.0f;
    return scale > 0.0f ? scale : 1.0f;
}

void GameTutorialHand::SetupAnimation(Engine::Vector3 position) {
    Engine::DOTween::Kill(AnimId());
    Engine::RectTransform* rect = handTransform.Get();
    if (rect == nullptr) return;
    const float s = CanvasScale();
    rect->SetAnchoredPosition({position.x / s, position.y / s});
    // The point is in screen pixels, and so is the half width it is compared with: the canvas
    // units of the anchored position would tilt wrongly on any scaled canvas.
    const float tilt = position.x < Engine::Screen::Width() * 0.5f ? -15.0f : -75.0f;
    rect->SetRotation(Engine::Quaternion::Euler(0, 0, tilt));
    rect->gameObject().SetActive(true);
}

void GameTutorialHand::FadeIn() {
    if (Engine::Image* image = handImage.Get()) FadeImage(*image, 0, 1, 0.35f).SetId(AnimId());
}

Engine::Sequence GameTutorialHand::TapAnimation(Engine::Vector3 position) {
    SetupAnimation(position);
    FadeIn();
    Engine::Image* image = handImage.Get();
    if (image == nullptr) return {};
    return Engine::DOTween::Sequence()
        .Append(ScaleFrom(image->transform(), 1.2f, 0.9f, 0.5f))
        .AppendInterval(0.35f)
        .Append(ScaleFrom(image->transform(), 0.9f, 1.2f, 0.5f))
        .AppendInterval(0.15f)
        .SetLoops(-1, Engine::LoopType::Restart)
        .SetId(AnimId());
}

Engine::Sequence GameTutorialHand::SwipeAnimation(Engine::Vector3 position, Engine::Vector3 swipeTarget) {
    SetupAnimation(position);
    FadeIn();
    Engine::Image* image = handImage.Get();
    Engine::RectTransform* rect = handTransform.Get();
    if (image == nullptr || rect == nullptr) return {};
    const float s = CanvasScale();
    return Engine::DOTween::Sequence()
        .Append(ScaleFrom(image->transform(), 1.2f, 0.9f, 0.5f))
        .AppendInterval(0.35f)
        .Append(Engine::DOAnchorPos(*rect, {swipeTarget.x / s, swipeTarget.y / s}, 1.0f))
        .AppendInterval(0.15f)
        .Append(ScaleFrom(image->transform(), 0.9f, 1.2f, 0.5f))
        .AppendInterval(0.15f)
        .SetLoops(-1, Engine::LoopType::Restart)
        .SetId(AnimId());
}

void GameTutorialHand::Close() {
    Engine::DOTween::Kill(AnimId());
    Engine::Image* image = handImage.Get();
    if (image == nullptr) return;
    Engine::Handle<Engine::RectTransform> rect = handTransform;
    FadeImage(*image, 1, 0, 0.35f).SetId(AnimId()).OnKill([rect] {
        if (Engine::RectTransform* r = rect.Get()) r->gameObject().SetActive(false);
    });
}

} // namespace Quellor::Game
