#include "engine/input/Finger.h"

#include <algorithm>

namespace Engine {

namespace {
// Long enough for any gesture's look-back; older snapshots are dropped.
constexpr float SnapshotSeconds = 2.0f;
} // namespace

void Finger::RecordSnapshot() {
    snapshots.push_back({Age, ScreenPosition});
    // Keep one snapshot older than the window so that look-backs can still interpolate.
    std::size_t drop = 0;
    while (drop + 1 < snapshots.size() && snapshots[drop + 1].age < Age - SnapshotSeconds) ++drop;
    if (drop > 0) snapshots.erase(snapshots.begin(), snapshots.begin() + static_cast<std::ptrdiff_t>(drop));
}

Vector2 Finger::GetSnapshotScreenDelta(float deltaAge) const {
    float target = Age - deltaAge;
    if (target <= 0 || snapshots.empty()) return ScreenPosition - StartScreenPosition;
    if (target <= snapshots.front().age) return ScreenPosition - snapshots.front().position;
    for (std::size_t i = 1; i < snapshots.size(); ++i) {
        const Snapshot& a = snapshots[i - 1];
        const Snapshot& b = snapshots[i];
        if (target <= b.age) {
            float t = b.age > a.age ? (target - a.age) / (b.age - a.age) : 1.0f;
            return ScreenPosition - Vector2::Lerp(a.position, b.position, t);
        }
    }
    return Vector2::Zero();
}

} // namespace Engine
