#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "tests/engine/camera/CameraTestScene.h"

using namespace Engine;

namespace {

class CameraTest : public CameraTests::CameraTestScene {};

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(CameraTest, MainIsTheEnabledCameraTaggedMainCamera) {
    auto& other = GameObject::Create("Minimap").AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), camera);
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr) << "an untagged camera is never main";
    other.gameObject().tag = "MainCamera";
    EXPECT_EQ(Camera::main(), &other);
}

TEST_F(CameraTest, WorldToScreenRoundTripThroughTheLiveCamera) {
    // A board camera: up and behind the board, looking down at its centre.
    auto& board = MakePoint("board", {0, 0, 0});
    auto& v = MakeCamera("board cam", 10);
    v.Follow = &board;
    v.LookAt = &board;
    v.followOffset = {0, 12, -9};
    v.lens.fieldOfView = 40.0f;
    StepFrames(1);
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);

    Vector3 centre = cam->WorldToScreenPoint(board.position());
    EXPECT_NEAR(centre.x, Screen::Width() / 2.0f, 1e-2f);
    EXPECT_NEAR(centre.y, Screen::Height() / 2.0f, 1e-2f);
    EXPECT_NEAR(centre.z, 15.0f, 1e-4f) << "depth along the view";

    for (bool ortho : {false, true}) {
        SCOPED_TRACE(ortho ? "orthographic" : "perspective");
        cam->orthographic = ortho;
        for (Vector3 p : {Vector3(3, 0, 2), Vector3(-4, 0, -3), Vector3(1, 2, 5)}) {
            Vector3 screen = cam->WorldToScreenPoint(p);
            ExpectNear(cam->ScreenToWorldPoint(screen), p, 1e-3f);
            Vector3 viewport = cam->WorldToViewportPoint(p);
            ExpectNear(cam->ViewportToWorldPoint(viewport), p, 1e-3f);
            // The ray through the point's pixel passes through the point (a tap picks the cell).
            Ray ray = cam->ScreenPointToRay(screen);
            EXPECT_NEAR(ray.direction.Magnitude(), 1.0f, 1e-5f);
            float along = Vector3::Dot(p - ray.origin, ray.direction);
            ExpectNear(ray.GetPoint(along), p, 1e-3f);
        }
    }
}

TEST_F(CameraTest, ScreenPointsFollowTheLensAndTheViewRect) {
    camera->transform().SetPosition({0, 0, -10});
    camera->fieldOfView = 90.0f; // half-height at depth 10 is 10
    Vector3 top = camera->WorldToViewportPoint({0, 10, 0});
    EXPECT_NEAR(top.y, 1.0f, 1e-5f);
    float aspect = static_cast<float>(Screen::Width()) / Screen::Height();
    EXPECT_NEAR(camera->WorldToViewportPoint({10 * aspect, 0, 0}).x, 1.0f, 1e-5f);

    camera->orthographic = true;
    camera->orthographicSize = 4.0f;
    EXPECT_NEAR(camera->WorldToViewportPoint({0, -4, 50}).y, 0.0f, 1e-5f);

    // The right half of the screen: viewport (0, 0) is the middle of the bottom edge.
    camera->rect = {0.5f, 0.0f, 0.5f, 1.0f};
    EXPECT_FLOAT_EQ(camera->pixelRect().x, Screen::Width() / 2.0f);
    EXPECT_EQ(camera->pixelWidth(), Screen::Width() / 2);
    Vector3 corner = camera->WorldToScreenPoint(camera->ViewportToWorldPoint({0, 0, 5}));
    EXPECT_NEAR(corner.x, Screen::Width() / 2.0f, 1e-2f);
    EXPECT_NEAR(corner.y, 0.0f, 1e-2f);

    Screen::SetSize(1920, 1080);
    EXPECT_NEAR(camera->aspect(), 960.0f / 1080.0f, 1e-5f);
}

TEST_F(CameraTest, PointOnTheCameraPlaneStaysFinite) {
    camera->transform().SetPosition({0, 0, 0});
    Vector3 p = camera->WorldToScreenPoint({1, 1, 0});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

} // namespace
