#include <gtest/gtest.h>

#include "engine/particles/LineRenderer.h"
#include "tests/support/EngineFixture.h"

using namespace Engine;

namespace {

class LineRendererTest : public TestSupport::EngineFixture {};

TEST_F(LineRendererTest, PositionsAreResizedSetAndGuarded) {
    LoadTestScene();
    auto& line = GameObject::Create("beam").AddComponent<LineRenderer>();
    EXPECT_EQ(line.positionCount(), 2);
    line.SetPositionCount(3);
    line.SetPosition(2, {1, 2, 3});
    EXPECT_EQ(line.GetPosition(2), Vector3(1, 2, 3));
    EXPECT_EQ(line.GetPosition(1), Vector3::Forward()); // kept through the resize

    line.SetPosition(3, {9, 9, 9});
    EXPECT_TRUE(logs->Contains("LineRenderer.SetPosition: index 3 is outside 0..2 on 'beam'"));
    EXPECT_EQ(line.positionCount(), 3);

    line.SetPositions({{0, 0, 0}, {4, 0, 0}});
    EXPECT_EQ(line.positionCount(), 2);
    EXPECT_EQ(line.positions()[1], Vector3(4, 0, 0));
    line.SetPositionCount(-1);
    EXPECT_EQ(line.positionCount(), 0);
}

} // namespace
