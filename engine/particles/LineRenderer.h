#pragma once
// A polyline for the renderer: its points (in world space, or the object's local space when
// useWorldSpace is off), a width and a colour blended from start to end along the line.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DrawRegistry.h"
#include "engine/core/Math.h"

namespace Engine {

class LineRenderer : public Component {
public:
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    bool useWorldSpace = true;

    int positionCount() const { return static_cast<int>(points.size()); }
    // New points start at the origin; a negative count is taken as 0.
    void SetPositionCount(int count);
    // An index outside 0..positionCount-1 is refused with a log line.
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    // Replaces every point; positionCount follows.
    void SetPositions(const std::vector<Vector3>& positions);
    const std::vector<Vector3>& positions() const { return points; }

    void OnEnable() override { DrawRegistry::Current().Add(DrawKind::Line, *this); }
    void OnDisable() override { DrawRegistry::Current().Remove(DrawKind::Line, *this); }

private:
    // Two points, as a new line has.
    std::vector<Vector3> points{Vector3::Zero(), Vector3::Forward()};
};

} // namespace Engine
