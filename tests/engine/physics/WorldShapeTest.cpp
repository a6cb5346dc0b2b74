#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/WorldShape.h"
#include "engine/physics/WorldShape2D.h"

using namespace Engine;

namespace {

WorldShape Cube(Vector3 center, Quaternion rotation) {
    const Vector3 axes[3] = {rotation * Vector3::Right(), rotation * Vector3::Up(), rotation * Vector3::Forward()};
    return WorldShape::Box(center, axes, {0.5f, 0.5f, 0.5f});
}

struct OverlapCase {
    const char* label;
    WorldShape a, b;
    bool overlaps;
};

TEST(WorldShapeTest, OverlapOfEachPairOfForms) {
    const Quaternion none = Quaternion::Identity();
    const Quaternion aboutY = Quaternion::Euler(0, 45, 0);
    const Quaternion aboutZ = Quaternion::Euler(0, 0, 45);
    const std::vector<OverlapCase> cases = {
        {"cubes apart", Cube({0, 0, 0}, none), Cube({1.05f, 0, 0}, none), false},
        {"cubes sharing a slab", Cube({0, 0, 0}, none), Cube({0.95f, 0, 0}, none), true},
        // A corner of the turned cube reaches 0.707 toward the other.
        {"turned cube's corner in", Cube({0, 0, 0}, none), Cube({1.15f, 0, 0}, aboutY), true},
        {"turned cube's corner short", Cube({0, 0, 0}, none), Cube({1.25f, 0, 0}, aboutY), false},
        // Two crossed edges 1.414 apart along x: only the edge-by-edge axis separates them.
        {"crossed edges apart", Cube({0, 0, 0}, aboutZ), Cube({1.5f, 0, 0}, aboutY), false},
        {"crossed edges through", Cube({0, 0, 0}, aboutZ), Cube({1.35f, 0, 0}, aboutY), true},
        {"upright capsule beside a cube", WorldShape::Capsule({0.8f, -1.25f, 0}, {0.8f, 1.25f, 0}, 0.25f), Cube({0, 0, 0}, none), false},
        {"upright capsule touching a cube", WorldShape::Capsule({0.7f, -1.25f, 0}, {0.7f, 1.25f, 0}, 0.25f), Cube({0, 0, 0}, none), true},
        // The slanted core passes 0.354 from the corner (0.5, 0.5) while both ends are 1 away.
        {"slanted capsule past a corner", WorldShape::Capsule({0, 1.5f, 0}, {1.5f, 0, 0}, 0.3f), Cube({0, 0, 0}, none), false},
        {"slanted capsule over a corner", WorldShape::Capsule({0, 1.5f, 0}, {1.5f, 0, 0}, 0.4f), Cube({0, 0, 0}, none), true},
        {"capsules crossing with a gap", WorldShape::Capsule({-2, 0, 0}, {2, 0, 0}, 0.4f), WorldShape::Capsule({0, 0.9f, -2}, {0, 0.9f, 2}, 0.4f), false},
        {"capsules crossing touching", WorldShape::Capsule({-2, 0, 0}, {2, 0, 0}, 0.5f), WorldShape::Capsule({0, 0.9f, -2}, {0, 0.9f, 2}, 0.5f), true},
        {"sphere within a turned cube's bounds, off its face", WorldShape::Capsule({0.68f, 0, 0.68f}, {0.68f, 0, 0.68f}, 0.2f), Cube({0, 0, 0}, aboutY), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Vector3 contact;
        EXPECT_EQ(c.a.Overlaps(c.b, contact), c.overlaps);
        EXPECT_EQ(c.b.Overlaps(c.a, contact), c.overlaps);
        if (c.overlaps) {
            EXPECT_TRUE(c.a.BoundsOverlap(c.b));
        }
    }
}

TEST(WorldShapeTest, TurnedRectanglesOnThePlane) {
    const float s = std::sqrt(0.5f);
    WorldShape2D square = WorldShape2D::Box({0, 0}, {1, 0}, {0.5f, 0.5f});
    WorldShape2D diamond = WorldShape2D::Box({1.15f, 0}, {s, s}, {0.5f, 0.5f});
    WorldShape2D farDiamond = WorldShape2D::Box({1.25f, 0}, {s, s}, {0.5f, 0.5f});
    Vector2 contact;
    EXPECT_TRUE(square.Overlaps(diamond, contact));
    EXPECT_FALSE(square.Overlaps(farDiamond, contact));
    EXPECT_FALSE(WorldShape2D::Circle({0.7f, 0.7f}, 0.2f).Overlaps(square, contact)); // beside the corner
    EXPECT_TRUE(WorldShape2D::Circle({0.6f, 0.6f}, 0.2f).Overlaps(square, contact));
}

} // namespace
