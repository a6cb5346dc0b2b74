#include "BaseScripts/Runtime/InputService/InputService.h"

#include "engine/input/Finger.h"
#include "engine/input/Gestures.h"

namespace Tovane::BaseServices::InputServices {

namespace {
Engine::Vector3 Point(Engine::Vector2 screen) { return {screen.x, screen.y, 0}; }
} // namespace

InputService::InputService() {
    fingerUpdate = Engine::Gestures::OnFingerUpdate().Subscribe([this](const Engine::Finger& finger) { OnFingerUpdate(finger); });
}

void InputService::Raise(InputType type, std::vector<Engine::Vector3> points) { onInputReceived.Raise(type, points); }

void InputService::OnFingerUpdate(const Engine::Finger& finger) {
    if (finger.IsOverGui || finger.StartedOverGui) return;
    const bool listened = onInputReceived.HandlerCount() > 0;
    if (!listened) return;
    if (finger.Up) Raise(InputType::Up, {Point(finger.ScreenPosition)});
    if (finger.Tap) Raise(InputType::Tap, {Point(finger.ScreenPosition)});
    if (finger.Down) Raise(InputType::Down, {Point(finger.ScreenPosition)});
    if (finger.Swipe) Raise(InputType::Swipe, {Point(finger.StartScreenPosition), Point(finger.ScreenPosition)});
    if (Engine::Gestures::Fingers().size() > 1) return;
    // The source's scaled distances shrink pixels on dense screens to a common size.
    const float scaling = Engine::Gestures::ScalingFactor();
    const Engine::Vector2 swipe = finger.ScreenPosition - finger.StartScreenPosition;
    const Engine::Vector2 scaled = scaling > 0 ? swipe / scaling : swipe;
    if (scaled.SqrMagnitude() > 0.25f) Raise(InputType::Drag, {Point(finger.ScreenPosition), Point(finger.StartScreenPosition)});
}

} // namespace Tovane::BaseServices::InputServices
