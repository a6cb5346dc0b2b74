// The Transform shortcuts: what each one moves, the rotate modes, punch/shake/jump shapes and
// the quiet end when the object goes away.
#include <algorithm>
#include <cmath>

#include "tests/engine/tween/TweenTestSupport.h"

using namespace Engine;
using namespace TweenTests;

namespace {

class TransformTweensTest : public TweenTest {
protected:
    // `read` after each frame until the tween ends.
    std::vector<float> Trace(const Tween& tween, const std::function<float()>& read) {
        std::vector<float> values;
        for (int guard = 0; tween.IsActive() && guard < 1000; ++guard) {
            StepFrames(1);
            values.push_back(read());
        }
        return values;
    }
};

void ExpectSameRotation(Quaternion actual, Quaternion expected) {
    EXPECT_LT(Quaternion::Angle(actual, expected), 0.05f) << "euler " << actual.EulerAngles().x << ", "
                                                          << actual.EulerAngles().y << ", " << actual.EulerAngles().z;
}

TEST_F(TransformTweensTest, MovesAndScalesChangeWhatTheyName) {
    struct Case {
        const char* shortcut;
        std::function<Tween(Transform&)> make;
        std::function<Vector3(Transform&)> read;
        Vector3 half;
        Vector3 end;
    };
    auto world = [](Transform& t) { return t.position(); };
    auto local = [](Transform& t) { return t.localPosition(); };
    auto scale = [](Transform& t) { return t.localScale(); };
    // The mover sits at local (1, 2, 3) under a parent at (10, 0, 0): world (11, 2, 3).
    const Case cases[] = {
        {"DOMove", [](Transform& t) { return DOMove(t, {21, 2, 3}, 0.1f); }, world, {16, 2, 3}, {21, 2, 3}},
        {"DOMoveX", [](Transform& t) { return DOMoveX(t, 21, 0.1f); }, world, {16, 2, 3}, {21, 2, 3}},
        {"DOMoveY", [](Transform& t) { return DOMoveY(t, 12, 0.1f); }, world, {11, 7, 3}, {11, 12, 3}},
        {"DOMoveZ", [](Transform& t) { return DOMoveZ(t, -7, 0.1f); }, world, {11, 2, -2}, {11, 2, -7}},
        {"DOLocalMove", [](Transform& t) { return DOLocalMove(t, {0, 0, 0}, 0.1f); }, local, {0.5f, 1, 1.5f}, {0, 0, 0}},
        {"DOLocalMoveY", [](Transform& t) { return DOLocalMoveY(t, 0, 0.1f); }, local, {1, 1, 3}, {1, 0, 3}},
        {"DOScale (vector)", [](Transform& t) { return DOScale(t, Vector3(3, 1, 1), 0.1f); }, scale, {2, 1, 1}, {3, 1, 1}},
        {"DOScale (uniform)", [](Transform& t) { return DOScale(t, 3.0f, 0.1f); }, scale, {2, 2, 2}, {3, 3, 3}},
    };
    auto& parent = GameObject::Create("parent");
    parent.transform().SetPosition({10, 0, 0});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shortcut);
        auto& mover = GameObject::Create("mover", &parent.transform());
        mover.transform().SetLocalPosition({1, 2, 3});
        Tween t = c.make(mover.transform()).SetEase(Ease::Linear);
        EXPECT_EQ(t.Target(), Handle<Object>(mover.transform()));
        StepFrames(3);
        ExpectNear(c.read(mover.transform()), c.half);
        StepFrames(3);
        ExpectNear(c.read(mover.transform()), c.end);
        Destroy(&mover);
    }
}

TEST_F(TransformTweensTest, RotateModes) {
    struct Case {
        const char* mode;
        Vector3 start;
        Vector3 by;
        RotateMode rotateMode;
        Quaternion quarter;
        Quaternion end;
    };
    const Quaternion roll = Quaternion::Euler(0, 0, 90);
    const Case cases[] = {
        {"Fast takes the short way through 360", {0, 350, 0}, {0, 10, 0}, RotateMode::Fast, Quaternion::Euler(0, 355, 0),
         Quaternion::Euler(0, 10, 0)},
        {"FastBeyond360 goes the way the numbers say", {0, 350, 0}, {0, 10, 0}, RotateMode::FastBeyond360,
         Quaternion::Euler(0, 265, 0), Quaternion::Euler(0, 10, 0)},
        {"FastBeyond360 turns twice for 720", {0, 0, 0}, {0, 720, 0}, RotateMode::FastBeyond360,
         Quaternion::Euler(0, 180, 0), Quaternion::Identity()},
        {"WorldAxisAdd turns about the world axes", {0, 0, 90}, {0, 90, 0}, RotateMode::WorldAxisAdd,
         Quaternion::Euler(0, 22.5f, 0) * roll, Quaternion::Euler(0, 90, 0) * roll},
        {"LocalAxisAdd turns about the object's own axes", {0, 0, 90}, {0, 90, 0}, RotateMode::LocalAxisAdd,
         roll * Quaternion::Euler(0, 22.5f, 0), roll * Quaternion::Euler(0, 90, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        auto& go = GameObject::Create("rotor");
        go.transform().SetEulerAngles(c.start);
        DORotate(go.transform(), c.by, 0.2f, c.rotateMode).SetEase(Ease::Linear);
        StepFrames(3);
        ExpectSameRotation(go.transform().rotation(), c.quarter);
        StepFrames(9);
        ExpectSameRotation(go.transform().rotation(), c.end);
        Destroy(&go);
    }

    // DORotate aims at world angles, DOLocalRotate at angles in the parent's space.
    auto& parent = GameObject::Create("parent");
    parent.transform().SetEulerAngles({0, 90, 0});
    auto& a = GameObject::Create("a", &parent.transform());
    auto& b = GameObject::Create("b", &parent.transform());
    DORotate(a.transform(), {0, 180, 0}, 0.1f);
    DOLocalRotate(b.transform(), {0, 180, 0}, 0.1f);
    StepFrames(6);
    ExpectSameRotation(a.transform().rotation(), Quaternion::Euler(0, 180, 0));
    ExpectSameRotation(b.transform().rotation(), Quaternion::Euler(0, 270, 0));
}

TEST_F(TransformTweensTest, PunchSwingsTowardThePunchAndSettlesAtTheStart) {
    struct Case {
        float elasticity;
        float lowest; // the furthest the swings may go back past the start
    };
    for (Case c : {Case{1.0f, -2.0f}, Case{0.0f, 0.0f}}) {
        SCOPED_TRACE(c.elasticity);
        auto& go = GameObject::Create("punched");
        Transform& t = go.transform();
        t.SetLocalPosition({1, 1, 1});
        auto values = Trace(DOPunchPosition(t, {2, 0, 0}, 1.0f, 10, c.elasticity),
                            [&t] { return t.localPosition().x - 1.0f; });
        EXPECT_GT(*std::max_element(values.begin(), values.end()), 1.5f);
        float low = *std::min_element(values.begin(), values.end());
        if (c.elasticity > 0) {
            EXPECT_LT(low, -0.5f);
        }
        EXPECT_GE(low, c.lowest - 1e-5f);
        EXPECT_EQ(t.localPosition(), Vector3(1, 1, 1)); // y and z never moved, x came back
        Destroy(&go);
    }
    auto& go = GameObject::Create("punched");
    go.transform().SetLocalScale({2, 2, 2});
    go.transform().SetLocalEulerAngles({0, 30, 0});
    DOPunchScale(go.transform(), {1, 1, 1}, 0.3f);
    DOPunchRotation(go.transform(), {0, 0, 45}, 0.3f);
    StepFrames(5);
    EXPECT_NE(go.transform().localScale(), Vector3(2, 2, 2));
    StepFrames(20);
    ExpectNear(go.transform().localScale(), {2, 2, 2});
    ExpectSameRotation(go.transform().localRotation(), Quaternion::Euler(0, 30, 0));
}

TEST_F(TransformTweensTest, ShakeStaysWithinItsStrengthAndComesBack) {
    auto& go = GameObject::Create("shaken");
    Transform& t = go.transform();
    t.SetLocalPosition({3, 3, 3});
    std::vector<Vector3> path;
    auto shake = [&] {
        path.clear();
        t.SetLocalPosition({3, 3, 3});
        Tween s = DOShakePosition(t, 0.5f, Vector3(1, 2, 0));
        while (s.IsActive()) {
            StepFrames(1);
            path.push_back(t.localPosition());
        }
        return path;
    };

    RandomStream gameplay = Random::Gameplay();
    RandomStream cosmetic = Random::Cosmetic();
    auto first = shake();
    // Only the cosmetic stream was drawn from.
    EXPECT_EQ(Random::Gameplay().NextUInt(), gameplay.NextUInt());
    EXPECT_NE(Random::Cosmetic().NextUInt(), cosmetic.NextUInt());

    float furthest = 0;
    for (Vector3 p : path) {
        EXPECT_LE(std::fabs(p.x - 3), 1.0f + 1e-4f);
        EXPECT_LE(std::fabs(p.y - 3), 2.0f + 1e-4f);
        EXPECT_EQ(p.z, 3.0f);
        furthest = std::max(furthest, (p - Vector3(3, 3, 3)).Magnitude());
    }
    EXPECT_GT(furthest, 0.3f);
    EXPECT_EQ(t.localPosition(), Vector3(3, 3, 3));

    // Same seed, same shake.
    RestartApplication();
    LoadTestScene();
    auto& again = GameObject::Create("shaken");
    Transform& t2 = again.transform();
    t2.SetLocalPosition({3, 3, 3});
    std::vector<Vector3> second;
    Tween s = DOShakePosition(t2, 0.5f, Vector3(1, 2, 0));
    while (s.IsActive()) {
        StepFrames(1);
        second.push_back(t2.localPosition());
    }
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]);

    // Snapping keeps whole units; rotation and scale shakes come back too.
    t2.SetLocalPosition({3, 3, 3});
    Tween snapped = DOShakePosition(t2, 0.3f, 4.0f, 10, 90, true);
    while (snapped.IsActive()) {
        StepFrames(1);
        Vector3 p = t2.localPosition();
        EXPECT_TRUE(p.x == std::round(p.x) && p.y == std::round(p.y) && p.z == std::round(p.z));
    }
    DOShakeRotation(t2, 0.3f);
    DOShakeScale(t2, 0.3f, 0.5f, 10, 90, false, false);
    StepFrames(5);
    EXPECT_NE(t2.localScale(), Vector3(1, 1, 1));
    StepFrames(20);
    ExpectNear(t2.localScale(), {1, 1, 1});
    ExpectSameRotation(t2.localRotation(), Quaternion::Identity());
}

TEST_F(TransformTweensTest, JumpHopsToTheEnd) {
    auto& go = GameObject::Create("jumper");
    Transform& t = go.transform();
    Tween jump = DOJump(t, {4, 0, 0}, 2.0f, 2, 1.0f).SetEase(Ease::Linear);
    float highest = 0;
    for (int frame = 1; frame <= 60; ++frame) {
        StepFrames(1);
        highest = std::max(highest, t.position().y);
        if (frame == 30) { // between the two hops
            EXPECT_NEAR(t.position().x, 2.0f, 1e-3f);
            EXPECT_NEAR(t.position().y, 0.0f, 1e-3f);
        }
    }
    EXPECT_NEAR(highest, 2.0f, 0.01f);
    EXPECT_EQ(t.position(), Vector3(4, 0, 0));
    EXPECT_FALSE(jump.IsActive());
}

TEST_F(TransformTweensTest, ATweenWhoseObjectIsDestroyedEndsQuietly) {
    struct Case {
        const char* how;
        bool immediateInCallback;
        bool destroyTargetOnly;
    };
    for (Case c : {Case{"Destroy", false, false}, Case{"DestroyImmediate in OnUpdate", true, false},
                   Case{"SetTarget object destroyed", false, true}}) {
        SCOPED_TRACE(c.how);
        journal.clear();
        auto& mover = GameObject::Create("mover");
        auto& owner = GameObject::Create("owner");
        int updates = 0;
        Tween t = DOMoveX(mover.transform(), 10, 1.0f).OnUpdate([&] {
            ++updates;
            if (c.immediateInCallback && updates == 3) DestroyImmediate(&mover);
        });
        t.OnComplete(Note("complete")).OnKill(Note("kill"));
        if (c.destroyTargetOnly) t.SetTarget(owner);
        StepFrames(3);
        if (!c.immediateInCallback) Destroy(c.destroyTargetOnly ? &owner : &mover);
        StepFrames(1); // destruction happens at the end of this frame
        const int seen = updates;
        float x = c.destroyTargetOnly ? mover.transform().position().x : 0;
        StepFrames(10);
        EXPECT_FALSE(t.IsActive());
        EXPECT_EQ(updates, seen);
        EXPECT_LE(seen, 4);
        EXPECT_TRUE(journal.empty());
        if (c.destroyTargetOnly) {
            EXPECT_EQ(mover.transform().position().x, x); // the live object is left alone
            Destroy(&mover);
        }
        t.Kill(true); // still nothing
        EXPECT_TRUE(journal.empty());
        StepFrames(1);
    }
}

} // namespace
