#pragma once
// One finger (or the mouse's left button, index -1) as gesture code sees it, updated once a
// frame at the input stage. Positions are screen pixels, lower-left origin, y up; ages are
// seconds of unscaled time.
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class Finger {
public:
    int Index = 0;
    float Age = 0;          // since it went down
    bool Set = false;       // down now
    bool Down = false;      // went down this frame
    bool Up = false;        // went up this frame (its last frame)
    bool Tap = false;       // this frame's release was a tap
    int TapCount = 0;       // taps in a row at about this place, this one included
    bool Swipe = false;     // this frame's release ended a quick stroke
    bool Old = false;       // held at least the tap threshold
    bool StartedOverGui = false;
    bool IsOverGui = false; // over a UI raycast target now

    Vector2 StartScreenPosition;
    Vector2 LastScreenPosition;
    Vector2 ScreenPosition;
    Vector2 ScreenDelta; // since the previous frame
    Vector2 ScaledDelta; // ScreenDelta divided by the screen's dpi-based scale

    // How far it moved during the last `deltaAge` seconds (from where it went down when it is
    // younger than that).
    Vector2 GetSnapshotScreenDelta(float deltaAge) const;
    // The largest distance it has been from where it went down.
    float MaxDistanceFromStart() const { return maxDistance; }

private:
    friend class Gestures;
    struct Snapshot {
        float age;
        Vector2 position;
    };
    void RecordSnapshot();
    std::vector<Snapshot> snapshots;
    float maxDistance = 0;
    float downTime = 0;
};

} // namespace Engine
