#pragma once
// Stands for something in the world that has no model (a character, a cell marker, an effect):
// a shaded shape drawn from the live camera, optionally with a picture facing the camera on it, or
// a role mark (a letter or glyph) where the picture cannot be drawn.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DrawRegistry.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {

class Transform;

// Sizes, local units: Box its full extents; Cylinder, Cone and Capsule the diameter along x and z
// and the height along y; Sphere the diameter (x); GroundQuad the extents along x and z; Ring the
// outer diameter along x and z, its band `ringWidth` wide.
enum class ShapeKind { Box, Cylinder, Sphere, Capsule, Cone, GroundQuad, Ring };

// Shapes are centred on the transform's position plus `center` (local units); rotation and scale
// follow the transform. Ground shapes (GroundQuad, Ring) lie flat in the local XZ plane and are
// drawn under everything that stands on the board.
class ShapeRenderer : public Component {
public:
    ShapeKind kind = ShapeKind::Box;
    Color color = Color::White();
    Vector3 size = Vector3::One();
    Vector3 center = Vector3::Zero();
    float ringWidth = 0.1f;

    // UTF-8, drawn upright over the shape's centre; empty draws none.
    std::string mark;
    Color markColor = Color::White();
    // Height of the mark in world units.
    float markSize = 0.5f;
    // A sprite name whose picture is drawn over the shape's centre instead of the mark, upright
    // on the screen and tinted by `markColor`; empty, unknown or without a drawable picture, the
    // mark is drawn.
    std::string sprite;
    // Height of the picture in world units.
    float spriteSize = 0.8f;

    // World units towards the camera for the painter's sort: a positive offset draws the shape
    // after others at the same depth (an effect on its target).
    float sortingOffset = 0.0f;
    // When set, a standing shape sorts at this transform's depth among what stands on the board,
    // with its own depth (minus the offset) ordering it among the anchor's other parts: a
    // character's body, bars and badges draw together, farther characters first.
    Handle<Transform> depthAnchor;

    bool IsGroundShape() const { return kind == ShapeKind::GroundQuad || kind == ShapeKind::Ring; }
    // The shape's centre in world space.
    Vector3 WorldCenter() const;

    // A sphere's or capsule's banded outline as last drawn, outermost band first, kept while its
    // ends and radii on screen stay the same: outlining a capsule sorts the points of two circles.
    struct RoundOutline {
        bool kept = false;
        bool capsule = false;
        Vector2 ends[2];
        float radii[2] = {0.0f, 0.0f};
        std::vector<Vector2> bands[3];
    };
    mutable RoundOutline roundOutline;

    void OnEnable() override { DrawRegistry::Current().Add(DrawKind::Shape, *this); }
    void OnDisable() override { DrawRegistry::Current().Remove(DrawKind::Shape, *this); }
};

} // namespace Engine
