#include <cmath>

#include <gtest/gtest.h>

#include "engine/render/Polygon2D.h"
#include "engine/render/UnitCircle.h"

namespace {

// The tables must give the very floats the shapes computed on the spot, so drawing stays exact.
TEST(UnitCircleTest, TabledStepsAreExactlyTheAnglesComputedOnTheSpot) {
    constexpr float Pi = 3.14159265358979f;
    for (int n : {3, 7, 24, 64}) {
        const auto* steps = Engine::UnitCircle::Steps(n);
        const auto* middles = Engine::UnitCircle::Middles(n);
        ASSERT_NE(steps, nullptr);
        ASSERT_NE(middles, nullptr);
        ASSERT_EQ(steps->size(), static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            const float a = 2.0f * Pi * static_cast<float>(i) / static_cast<float>(n);
            const float m = 2.0f * Pi * (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
            EXPECT_EQ((*steps)[i].x, std::cos(a));
            EXPECT_EQ((*steps)[i].y, std::sin(a));
            EXPECT_EQ((*middles)[i].x, std::cos(m));
            EXPECT_EQ((*middles)[i].y, std::sin(m));
        }
    }
    EXPECT_EQ(Engine::UnitCircle::Steps(2), nullptr);
    EXPECT_EQ(Engine::UnitCircle::Steps(65), nullptr);
    // Past the table an ellipse is still drawn, computed on the spot.
    EXPECT_EQ(Engine::Polygon2D::Ellipse({0, 0}, 1, 1, 100).size(), 100u);
}

} // namespace
