#pragma once
// A bar floating over its object in the world (health, shield, mana): a back rectangle and, over
// it, the part filled from the left; drawn after the shapes, so no character hides another's bar,
// unless it is anchored to its object's depth.
#include "engine/core/Component.h"
#include "engine/core/DrawRegistry.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {

class Transform;

// It sits at the object's position plus `offset` (world units) and faces the screen; `size` is in
// world units, so it shrinks with distance like its object.
class WorldBar : public Component {
public:
    Color color{0.25f, 0.85f, 0.30f, 1.0f};
    Color backColor{0.10f, 0.10f, 0.10f, 0.85f};
    Vector3 offset{0.0f, 1.5f, 0.0f};
    Vector2 size{0.9f, 0.12f};
    // World units towards the camera for sorting among bars (a shield bar over a health bar).
    float sortingOffset = 0.0f;
    // When set, the bar sorts with what stands on the board at this transform's depth, as
    // ShapeRenderer::depthAnchor does, instead of over every shape.
    Handle<Transform> depthAnchor;

    float fill() const { return fillAmount; }
    // Clamped to [0, 1]; a value that is not a number counts as 0.
    void SetFill(float value);
    Vector3 WorldAnchor() const;

    void OnEnable() override { DrawRegistry::Current().Add(DrawKind::Bar, *this); }
    void OnDisable() override { DrawRegistry::Current().Remove(DrawKind::Bar, *this); }

private:
    float fillAmount = 1.0f;
};

} // namespace Engine
