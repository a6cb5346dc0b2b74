#pragma once
// A sprite standing in the world (a backdrop, a sign): its look on a quad in the local XY plane,
// centred on the transform and `size` local units across, drawn from the live camera with the
// quad's perspective; the picture lies on the quad, the letters of a missing picture stand upright.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/DrawRegistry.h"
#include "engine/core/Math.h"

namespace Engine {

class SpriteRenderer : public Component {
public:
    struct Bounds {
        Vector3 center;
        Vector3 size;
    };

    // A sprite name of the registry; empty draws nothing.
    std::string sprite;
    // Tints the whole look.
    Color color = Color::White();
    Vector2 size{1.0f, 1.0f};
    // World units towards the camera for the painter's sort.
    float sortingOffset = 0.0f;

    // The world-space box around the quad as the transform places it; zero-sized at the
    // position without a sprite.
    Bounds bounds() const;
    // The quad's corners in world space: top-left, top-right, bottom-right, bottom-left.
    void WorldCorners(Vector3 (&out)[4]) const;

    void OnEnable() override { DrawRegistry::Current().Add(DrawKind::Sprite, *this); }
    void OnDisable() override { DrawRegistry::Current().Remove(DrawKind::Sprite, *this); }
};

} // namespace Engine
