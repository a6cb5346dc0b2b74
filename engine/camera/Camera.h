#pragma once
// The real camera the world is drawn from: a perspective or orthographic lens at its transform,
// looking along the transform's forward (+Z), seeing a part of the screen. Screen points are in
// pixels from the bottom-left corner of the screen, y up; their z is the depth along the view.
#include <vector>

#include "engine/camera/Ray.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Rect.h"

namespace Engine {

class Camera : public Component {
public:
    // Vertical, in degrees.
    float fieldOfView = 60.0f;
    bool orthographic = false;
    // Half the view's height in world units.
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor{0.192f, 0.302f, 0.475f, 1.0f};
    // Layers drawn: bit n for layer n; all by default.
    int cullingMask = -1;
    // Cameras draw in increasing depth.
    float depth = 0.0f;
    // The part of the screen drawn to, in fractions of the screen.
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};

    // `rect` in pixels of the current screen.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    // Width over height of pixelRect; 1 when it has no height.
    float aspect() const;

    // Viewport points run from (0, 0) at the bottom-left of pixelRect to (1, 1) at its top-right.
    Vector3 WorldToViewportPoint(Vector3 position) const;
    Vector3 WorldToScreenPoint(Vector3 position) const;
    Vector3 ViewportToWorldPoint(Vector3 position) const;
    Vector3 ScreenToWorldPoint(Vector3 position) const;
    // From the near plane through the screen point (a parallel ray when orthographic).
    Ray ScreenPointToRay(Vector3 position) const;

    // The first enabled camera tagged "MainCamera"; null when there is none.
    static Camera* main();

    void OnEnable() override;
    void OnDisable() override;

private:
    // View space: x right, y up, z forward.
    Vector3 ToView(Vector3 world) const;
    Vector3 FromView(Vector3 view) const;
};

} // namespace Engine
