#include "engine/input/Gestures.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/core/EngineContext.h"

namespace Engine {

namespace {

struct State {
    static constexpr ContextSlot Slot = ContextSlot::Gestures;
    std::vector<Finger> fingers;
    bool hasLastTap = false;
    float lastTapTime = 0;
    Vector2 lastTapPosition;
    int lastTapCount = 0;
};

State& S() { return EngineContext::Current().Get<State>(); }

// Apart from the fingers, so that forgetting the fingers keeps the handlers.
struct Events {
    static constexpr ContextSlot Slot = ContextSlot::GestureEvents;
    Event<const Finger&> down, update, up, tap, swipe;
    Event<const std::vector<const Finger*>&> gesture;
};
Events& E() { return EngineContext::Current().Get<Events>(); }

bool OverGui(Vector2 position) {
    EventSystem* es = EventSystem::current();
    if (es == nullptr) return false;
    PointerEventData data;
    data.position = position;
    std::vector<RaycastResult> hits;
    es->RaycastAll(data, hits);
    return !hits.empty();
}

template <class E, class Arg>
void RaiseLogged(const E& event, const Arg& arg) {
    try {
        event.Raise(arg);
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in a finger handler: ") + e.what());
    }
}

} // namespace

float Gestures::SwipeThresholdPixels() {
    return SwipeThresholdFraction * static_cast<float>(std::min(Screen::Width(), Screen::Height()));
}

float Gestures::ScalingFactor() { return Screen::Dpi() / ReferenceDpi; }

const std::vector<Finger>& Gestures::Fingers() { return S().fingers; }

Event<const Finger&>& Gestures::OnFingerDown() { return E().down; }
Event<const Finger&>& Gestures::OnFingerUpdate() { return E().update; }
Event<const Finger&>& Gestures::OnFingerUp() { return E().up; }
Event<const Finger&>& Gestures::OnFingerTap() { return E().tap; }
Event<const Finger&>& Gestures::OnFingerSwipe() { return E().swipe; }
Event<const std::vector<const Finger*>&>& Gestures::OnGesture() { return E().gesture; }

void Gestures::Reset() { S() = State{}; }

void Gestures::ProcessFrame(const std::vector<Sample>& samples, float deltaTime, float now) {
    State& s = S();
    s.fingers.erase(std::remove_if(s.fingers.begin(), s.fingers.end(), [](const Finger& f) { return f.Up; }), s.fingers.end());
    float swipe = SwipeThresholdPixels();
    float scale = ScalingFactor();

    std::vector<Finger> next;
    for (const Sample& sample : samples) {
        auto it = std::find_if(s.fingers.begin(), s.fingers.end(), [&](const Finger& f) { return f.Index == sample.index; });
        Finger f;
        bool isNew = sample.down || it == s.fingers.end();
        if (isNew) {
            f.Index = sample.index;
            f.Down = true;
            f.StartScreenPosition = f.LastScreenPosition = f.ScreenPosition = sample.position;
            f.downTime = now;
            f.StartedOverGui = OverGui(sample.position);
        } else {
            f = *it;
            f.Down = false;
            f.Age += deltaTime;
            f.LastScreenPosition = f.ScreenPosition;
            f.ScreenPosition = sample.position;
        }
        f.ScreenDelta = f.ScreenPosition - f.LastScreenPosition;
        f.ScaledDelta = scale > 0 ? f.ScreenDelta / scale : f.ScreenDelta;
        f.maxDistance = std::max(f.maxDistance, Vector2::Distance(f.ScreenPosition, f.StartScreenPosition));
        f.Up = sample.up;
        f.Set = !sample.up;
        f.Old = f.Age >= TapThreshold;
        f.IsOverGui = OverGui(f.ScreenPosition);
        f.RecordSnapshot();
        f.Tap = false;
        f.Swipe = false;
        if (f.Up) {
            if (f.Age <= TapThreshold && f.maxDistance < swipe) {
                f.Tap = true;
                bool follows = s.hasLastTap && f.downTime - s.lastTapTime <= TapThreshold &&
                               Vector2::Distance(f.StartScreenPosition, s.lastTapPosition) < swipe;
                f.TapCount = follows ? s.lastTapCount + 1 : 1;
                s.hasLastTap = true;
                s.lastTapTime = now;
                s.lastTapPosition = f.ScreenPosition;
                s.lastTapCount = f.TapCount;
            } else if (f.GetSnapshotScreenDelta(TapThreshold).Magnitude() > swipe) {
                f.Swipe = true;
            }
        }
        next.push_back(std::move(f));
    }
    s.fingers = std::move(next);

    // Handlers get copies' addresses that stay valid for the whole raise, whatever they do.
    const std::vector<Finger> frame = s.fingers;
    for (const Finger& f : frame)
        if (f.Down) RaiseLogged(OnFingerDown(), f);
    for (const Finger& f : frame) RaiseLogged(OnFingerUpdate(), f);
    for (const Finger& f : frame) {
        if (!f.Up) continue;
        if (f.Tap) RaiseLogged(OnFingerTap(), f);
        if (f.Swipe) RaiseLogged(OnFingerSwipe(), f);
        RaiseLogged(OnFingerUp(), f);
    }
    if (!frame.empty()) {
        std::vector<const Finger*> all;
        for (const Finger& f : frame) all.push_back(&f);
        RaiseLogged(OnGesture(), all);
    }
}

} // namespace Engine
