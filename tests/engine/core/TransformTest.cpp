#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

using namespace Engine;

namespace {

class TransformTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        LoadTestScene();
    }
};

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(TransformTest, WorldValuesFollowTheParentChain) {
    auto& parent = GameObject::Create("parent");
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetRotation(Quaternion::Euler(0, 90, 0));
    parent.transform().SetLocalScale({2, 2, 2});
    auto& child = GameObject::Create("child", &parent.transform());
    child.transform().SetLocalPosition({0, 0, 1});
    // Local +z turned 90 degrees about y points to +x, scaled by 2.
    ExpectNear(child.transform().position(), {12, 0, 0});
    ExpectNear(child.transform().lossyScale(), {2, 2, 2});
    child.transform().SetPosition({10, 5, 0});
    ExpectNear(child.transform().localPosition(), {0, 2.5f, 0});
    ExpectNear(child.transform().forward(), {1, 0, 0});
}

TEST_F(TransformTest, SetParentKeepsWorldPoseOnlyWhenAsked) {
    auto& parent = GameObject::Create("parent");
    parent.transform().SetPosition({5, 0, 0});
    auto& a = GameObject::Create("a");
    auto& b = GameObject::Create("b");
    a.transform().SetPosition({1, 2, 3});
    b.transform().SetPosition({1, 2, 3});
    a.transform().SetParent(&parent.transform(), true);
    b.transform().SetParent(&parent.transform(), false);
    ExpectNear(a.transform().position(), {1, 2, 3});
    ExpectNear(a.transform().localPosition(), {-4, 2, 3});
    ExpectNear(b.transform().position(), {6, 2, 3});
    EXPECT_EQ(parent.transform().childCount(), 2);
    EXPECT_EQ(b.transform().GetSiblingIndex(), 1);
    b.transform().SetAsFirstSibling();
    EXPECT_EQ(parent.transform().GetChild(0), &b.transform());
    EXPECT_EQ(parent.transform().Find("a"), &a.transform());
}

TEST_F(TransformTest, ParentingUnderOwnChildIsRefused) {
    auto& a = GameObject::Create("a");
    auto& b = GameObject::Create("b", &a.transform());
    a.transform().SetParent(&b.transform());
    EXPECT_EQ(a.transform().parent(), nullptr);
    EXPECT_TRUE(logs->Contains("Can't parent 'a'"));
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDisablesTheChild) {
    struct Counter : Component {
        int disables = 0;
        void OnDisable() override { ++disables; }
    };
    auto& hidden = GameObject::Create("hidden");
    hidden.SetActive(false);
    auto& c = GameObject::Create("c").AddComponent<Counter>();
    c.transform().SetParent(&hidden.transform());
    EXPECT_EQ(c.disables, 1);
    EXPECT_FALSE(c.isActiveAndEnabled());
}

TEST(EulerTest, EulerRoundTripsThroughQuaternion) {
    const Vector3 cases[] = {{0, 0, 0}, {30, 0, 0}, {0, 45, 0}, {0, 0, 60}, {10, 20, 30}, {350, 270, 5}};
    for (Vector3 e : cases) {
        Quaternion q = Quaternion::Euler(e);
        Quaternion back = Quaternion::Euler(q.EulerAngles());
        EXPECT_TRUE(q == back) << e.x << "," << e.y << "," << e.z;
    }
    // Z, then X, then Y: yaw applied last.
    Vector3 v = Quaternion::Euler(90, 90, 0) * Vector3::Forward();
    ExpectNear(v, {0, -1, 0});
}

} // namespace
