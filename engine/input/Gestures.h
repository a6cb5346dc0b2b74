#pragma once
// Finger updates for gesture code. At the input stage every finger is updated and the events
// are raised in this order: OnFingerDown for new fingers, OnFingerUpdate for every finger
// (down ones included, and ones lifting this frame), then for each lifting finger OnFingerTap
// or OnFingerSwipe when its release was one, and OnFingerUp; last OnGesture with all of them.
// A tap is a release within TapThreshold seconds of going down that never moved further than
// the swipe threshold (5% of the screen's shorter side); a swipe is a release after moving more
// than that within the last TapThreshold seconds. A handler that throws is logged and the other
// handlers still run.
#include <vector>

#include "engine/events/Event.h"
#include "engine/input/Finger.h"

namespace Engine {

class Gestures {
public:
    static constexpr float TapThreshold = 0.2f;
    static constexpr float SwipeThresholdFraction = 0.05f;
    // The dpi at which ScaledDelta equals ScreenDelta.
    static constexpr float ReferenceDpi = 200.0f;

    static float SwipeThresholdPixels();
    static float ScalingFactor();

    // The fingers of this frame: those down and those lifting this frame.
    static const std::vector<Finger>& Fingers();

    // The running application's finger events; their handlers go with it.
    static Event<const Finger&>& OnFingerDown();
    static Event<const Finger&>& OnFingerUpdate();
    static Event<const Finger&>& OnFingerUp();
    static Event<const Finger&>& OnFingerTap();
    static Event<const Finger&>& OnFingerSwipe();
    static Event<const std::vector<const Finger*>&>& OnGesture();

    // What the input stage hands in for one finger.
    struct Sample {
        int index = 0;
        Vector2 position;
        bool down = false; // went down this frame
        bool up = false;   // went up (or was cancelled) this frame
    };
    // Called by the input module once a frame; `now` is unscaled time.
    static void ProcessFrame(const std::vector<Sample>& samples, float deltaTime, float now);
    // Forgets every finger (a new application).
    static void Reset();
};

} // namespace Engine
