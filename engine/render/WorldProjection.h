#pragma once
// The live camera's view for the world draw list: projects world points to screen pixels
// (lower-left origin) with their depth, measures how many pixels a world unit covers at a point,
// and tells whether a face turns towards the camera.
#include "engine/core/Math.h"
#include "engine/core/Rect.h"

namespace Engine {

class Camera;

class WorldProjection {
public:
    explicit WorldProjection(const Camera& camera);

    // x, y in screen pixels, z the depth along the view; false when the point is not between the
    // near and far planes.
    bool ToScreen(Vector3 world, Vector3& screen) const;
    // Screen pixels per world unit across the view at a point in front of the camera.
    float PixelsPerUnit(Vector3 world) const;
    // Whether the side of a face that `normal` points out of is seen by the camera.
    bool FacesCamera(Vector3 pointOnFace, Vector3 normal) const;
    // The camera's part of the screen, in pixels.
    const Rect& ViewRect() const { return view; }
    const Camera& camera() const { return cam; }

private:
    // The camera's world-to-screen mapping with its state read when the projection was made.
    Vector3 Project(Vector3 world) const;

    const Camera& cam;
    Vector3 position;
    Vector3 forward;
    Vector3 up;
    Rect view;
    bool orthographic = false;
    Quaternion inverseRotation;
    float tanHalfFieldOfView = 0.0f;
    float aspect = 1.0f;
    float orthographicSize = 0.0f;
    float nearClip = 0.0f;
    float farClip = 0.0f;
};

} // namespace Engine
