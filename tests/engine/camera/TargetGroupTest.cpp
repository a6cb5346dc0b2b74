#include <cmath>

#include <gtest/gtest.h>

#include "engine/camera/TargetGroup.h"
#include "engine/platform/Screen.h"
#include "tests/engine/camera/CameraTestScene.h"

using namespace Engine;

namespace {

class TargetGroupTest : public CameraTests::CameraTestScene {
protected:
    void SetUp() override {
        CameraTestScene::SetUp();
        group = &GameObject::Create("group").AddComponent<TargetGroup>();
    }
    TargetGroup* group = nullptr;
};

TEST_F(TargetGroupTest, CentreIsTheWeightedMeanOfLiveMembersAndTheSphereReachesEachEdge) {
    auto& a = MakePoint("a", {0, 0, 0});
    auto& b = MakePoint("b", {6, 0, 0});
    auto& asleep = MakePoint("asleep", {100, 0, 0});
    auto& weightless = MakePoint("weightless", {-100, 0, 0});
    auto& gone = MakePoint("gone", {0, 100, 0});
    group->AddMember(&a, 2.0f, 1.0f);
    group->AddMember(&b, 1.0f, 0.5f);
    group->AddMember(&asleep, 1.0f, 0.0f);
    group->AddMember(&weightless, 0.0f, 0.0f);
    group->AddMember(&gone, 1.0f, 0.0f);
    asleep.gameObject().SetActive(false);
    DestroyImmediate(&gone.gameObject());

    BoundingSphere s = group->Sphere();
    EXPECT_EQ(s.position, Vector3(2, 0, 0));
    EXPECT_FLOAT_EQ(s.radius, 4.5f) << "b is 4 from the centre and 0.5 wide";
    StepFrames(1);
    EXPECT_EQ(group->transform().position(), Vector3(2, 0, 0)) << "the group moves to its centre each late stage";

    b.SetPosition({12, 0, 0});
    StepFrames(1);
    EXPECT_EQ(group->transform().position(), Vector3(4, 0, 0));
}

TEST_F(TargetGroupTest, MembersAreFoundUpdatedAndRemovedByTransform) {
    auto& a = MakePoint("a", {0, 0, 0});
    auto& b = MakePoint("b", {2, 0, 0});
    group->AddMember(&a, 1.0f, 0.0f);
    group->AddMember(&b, 1.0f, 0.0f);
    group->AddMember(&a, 3.0f, 2.0f); // already there: updated, not doubled
    ASSERT_EQ(group->m_Targets.size(), 2u);
    EXPECT_EQ(group->FindMember(&a), 0);
    EXPECT_EQ(group->FindMember(&b), 1);
    EXPECT_FLOAT_EQ(group->m_Targets[0].weight, 3.0f);
    group->RemoveMember(&a);
    EXPECT_EQ(group->FindMember(&a), -1);
    EXPECT_EQ(group->FindMember(&b), 0);
    EXPECT_EQ(group->FindMember(nullptr), -1);
}

TEST_F(TargetGroupTest, EmptyGroupStaysWhereItIs) {
    group->transform().SetPosition({5, 5, 5});
    auto& a = MakePoint("a", {0, 0, 0});
    group->AddMember(&a, 1.0f, 0.0f);
    a.gameObject().SetActive(false);
    EXPECT_TRUE(group->IsEmpty());
    StepFrames(1);
    EXPECT_EQ(group->transform().position(), Vector3(5, 5, 5));
    EXPECT_EQ(group->Sphere().position, Vector3(5, 5, 5));
    EXPECT_FLOAT_EQ(group->Sphere().radius, 0.0f);
}

// Every member must project inside the screen once the camera frames the group.
void ExpectAllOnScreen(const Camera& cam, const TargetGroup& g) {
    for (const auto& t : g.m_Targets) {
        Vector3 p = cam.WorldToScreenPoint(t.target->position());
        EXPECT_GT(p.z, 0.0f);
        EXPECT_GE(p.x, 0.0f);
        EXPECT_LE(p.x, static_cast<float>(Screen::Width()));
        EXPECT_GE(p.y, 0.0f);
        EXPECT_LE(p.y, static_cast<float>(Screen::Height()));
    }
}

TEST_F(TargetGroupTest, GroupComposerKeepsTheGroupInViewWithinItsLimits) {
    auto& left = MakePoint("left", {-3, 0, 0});
    auto& right = MakePoint("right", {3, 0, 0});
    group->AddMember(&left, 1.0f, 0.5f);
    group->AddMember(&right, 1.0f, 0.5f);
    auto& v = MakeCamera("v", 10);
    v.Follow = &group->transform();
    v.LookAt = &group->transform();
    v.followOffset = {0, 12, -12};
    v.groupComposer.minimumFOV = 10.0f;
    v.groupComposer.maximumFOV = 90.0f;

    struct Case {
        GroupFramingMode mode;
        const char* name;
    };
    for (Case c : {Case{GroupFramingMode::ZoomOnly, "zoom"}, Case{GroupFramingMode::DollyOnly, "dolly"},
                   Case{GroupFramingMode::DollyThenZoom, "dolly then zoom"}}) {
        SCOPED_TRACE(c.name);
        v.groupComposer.framingMode = c.mode;
        left.SetPosition({-3, 0, 0});
        right.SetPosition({3, 0, 0});
        StepFrames(1);
        ExpectAllOnScreen(*camera, *group);
        float narrowFov = camera->fieldOfView;
        float narrowDistance = Vector3::Distance(camera->transform().position(), group->transform().position());

        left.SetPosition({-5, 0, 0});
        right.SetPosition({5, 0, 0});
        StepFrames(1);
        ExpectAllOnScreen(*camera, *group);
        float wideDistance = Vector3::Distance(camera->transform().position(), group->transform().position());
        EXPECT_TRUE(camera->fieldOfView > narrowFov || wideDistance > narrowDistance) << "a wider group is seen wider";
        EXPECT_GE(camera->fieldOfView, 10.0f);
        EXPECT_LE(camera->fieldOfView, 90.0f);
    }

    // Far too wide for the limits: the lens stops at the maximum.
    v.groupComposer.framingMode = GroupFramingMode::ZoomOnly;
    left.SetPosition({-500, 0, 0});
    right.SetPosition({500, 0, 0});
    StepFrames(1);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 90.0f);
}

TEST_F(TargetGroupTest, OrthographicCameraFramesTheGroupWithItsSize) {
    camera->orthographic = true;
    auto& left = MakePoint("left", {-4, 0, 0});
    auto& right = MakePoint("right", {4, 0, 0});
    group->AddMember(&left, 1.0f, 0.0f);
    group->AddMember(&right, 1.0f, 0.0f);
    auto& v = MakeCamera("v", 10);
    v.Follow = &group->transform();
    v.LookAt = &group->transform();
    v.followOffset = {0, 10, 0};
    StepFrames(1);
    ExpectAllOnScreen(*camera, *group);
    float aspect = camera->aspect();
    EXPECT_NEAR(camera->orthographicSize, 4.0f / 0.8f / aspect, 1e-3f) << "portrait: the width is the narrow side";
}

} // namespace
