#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "tests/support/EngineFixture.h"

using namespace Engine;

namespace {

class NavMeshAgentTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        NavMesh::SetBounds(-10, 10, -10, 10);
        LoadTestScene();
    }
    NavMeshAgent& Agent(const std::string& name, Vector3 at, float radius = 0.5f) {
        auto& go = GameObject::Create(name);
        go.transform().SetPosition(at);
        auto& agent = go.AddComponent<NavMeshAgent>();
        agent.radius = radius;
        return agent;
    }
    // Runs frames until `steps` more physics steps have run.
    void StepPhysics(int steps) {
        double target = Time::fixedTime() + steps * Time::fixedDeltaTime() - 1e-4;
        for (int guard = 0; Time::fixedTime() < target && guard < 100000; ++guard) StepFrames(1);
    }
    static float Planar(Vector3 a, Vector3 b) { return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.z - b.z) * (a.z - b.z)); }
};

TEST_F(NavMeshAgentTest, ReachesTheDestinationWithinStoppingDistanceAndStays) {
    struct Case {
        float speed, acceleration, stoppingDistance;
        Vector3 destination;
        int maxSteps;
    };
    const Case cases[] = {
        {3.5f, 8.0f, 0.0f, {6, 0, 0}, 150},
        {3.5f, 8.0f, 1.5f, {-4, 0, 7}, 200},
        {6.0f, 40.0f, 0.2f, {9, 0, -9}, 150},
        {1.0f, 2.0f, 0.0f, {0, 0, 2}, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "to " << c.destination.x << "," << c.destination.z << " stopping at " << c.stoppingDistance);
        LoadTestScene();
        auto& agent = Agent("walker", {0, 0, 0});
        agent.speed = c.speed;
        agent.acceleration = c.acceleration;
        agent.stoppingDistance = c.stoppingDistance;
        ASSERT_TRUE(agent.SetDestination(c.destination));
        EXPECT_FALSE(agent.pathPending());
        int steps = 0;
        float fastest = 0.0f;
        while (steps < c.maxSteps && agent.remainingDistance() > c.stoppingDistance) {
            StepPhysics(1);
            ++steps;
            fastest = std::max(fastest, agent.velocity().Magnitude());
        }
        EXPECT_LT(steps, c.maxSteps);
        EXPECT_LE(fastest, c.speed * 1.0001f);
        // Braking brings it to rest at the stopping distance, not far inside it.
        EXPECT_GE(agent.remainingDistance(), c.stoppingDistance - 0.15f);
        Vector3 arrived = agent.transform().position();
        StepPhysics(20);
        EXPECT_EQ(agent.transform().position(), arrived);
        EXPECT_EQ(agent.velocity(), Vector3::Zero());
        EXPECT_TRUE(agent.hasPath());
    }
}

TEST_F(NavMeshAgentTest, DestinationsAndPositionsAreKeptInsideTheWalkableArea) {
    auto& agent = Agent("walker", {0, 0, 0});
    agent.speed = 20.0f;
    agent.acceleration = 100.0f;
    ASSERT_TRUE(agent.SetDestination({30, 0, -4}));
    EXPECT_EQ(agent.destination(), Vector3(10, 0, -4));
    for (int i = 0; i < 100; ++i) {
        StepPhysics(1);
        Vector3 p = agent.transform().position();
        ASSERT_LE(p.x, 10.0f);
        ASSERT_GE(p.z, -10.0f);
    }
    EXPECT_LT(agent.remainingDistance(), 1e-4f);

    struct Sample {
        Vector3 source;
        float maxDistance;
        bool found;
        Vector3 position;
    };
    NavMesh::SetAreas({{-10, 0, -10, 10}, {5, 10, -10, 10}}); // two strips with a gap between x = 0 and 5
    const Sample samples[] = {
        {{-3, 2, 4}, 3.0f, true, {-3, 0, 4}},   // above the area: dropped onto the plane
        {{1, 0, 1}, 2.0f, true, {0, 0, 1}},     // in the gap, nearer the first strip
        {{4, 0, 1}, 2.0f, true, {5, 0, 1}},     // in the gap, nearer the second
        {{2.5f, 0, 1}, 2.0f, false, {0, 0, 1}}, // 2.5 from either; a tie goes to the first strip
        {{30, 0, 0}, 5.0f, false, {10, 0, 0}},
    };
    for (const auto& s : samples) {
        NavMeshHit hit;
        EXPECT_EQ(NavMesh::SamplePosition(s.source, hit, s.maxDistance), s.found);
        EXPECT_EQ(hit.hit, s.found);
        EXPECT_EQ(hit.position, s.position);
    }
}

TEST_F(NavMeshAgentTest, TwoAgentsSentToOnePointEndSeparatedByTheirRadii) {
    auto& a = Agent("a", {-4, 0, 0.3f}, 0.5f);
    auto& b = Agent("b", {4, 0, -0.2f}, 0.3f);
    a.SetDestination({0, 0, 0});
    b.SetDestination({0, 0, 0});
    StepPhysics(300);
    Vector3 pa = a.transform().position(), pb = b.transform().position();
    EXPECT_NEAR(Planar(pa, pb), 0.8f, 0.02f);
    EXPECT_LT(Planar(pa, {0, 0, 0}), 0.8f);
    EXPECT_LT(Planar(pb, {0, 0, 0}), 0.8f);
}

TEST_F(NavMeshAgentTest, TheLowerPriorityValueGivesWayLess) {
    auto& strong = Agent("strong", {-4, 0, 0});
    auto& weak = Agent("weak", {4, 0, 0});
    strong.avoidancePriority = 10;
    weak.avoidancePriority = 60;
    strong.SetDestination({0, 0, 0});
    weak.SetDestination({0, 0, 0});
    StepPhysics(300);
    EXPECT_LT(Planar(strong.transform().position(), {0, 0, 0}), 0.05f);
    EXPECT_NEAR(Planar(weak.transform().position(), {0, 0, 0}), 1.0f, 0.02f);
}

TEST_F(NavMeshAgentTest, StoppedAgentsPushButAreNotPushedThroughOthers) {
    // A row of idle agents, touching, in the way of a walker.
    auto& walker = Agent("walker", {-4, 0, 0});
    auto& first = Agent("first", {0, 0, 0});
    auto& second = Agent("second", {1, 0, 0});
    walker.SetDestination({5, 0, 0});
    StepPhysics(300);
    EXPECT_NEAR(first.transform().position().x, 0.0f, 1e-3f);
    EXPECT_NEAR(second.transform().position().x, 1.0f, 1e-3f);
    EXPECT_NEAR(walker.transform().position().x, -1.0f, 0.02f);

    // With room behind it, an idle agent is pushed aside.
    second.gameObject().SetActive(false);
    StepPhysics(200);
    EXPECT_GT(first.transform().position().x, 1.0f);
}

TEST_F(NavMeshAgentTest, DisabledOrStoppedAgentsStayWhereTheyAre) {
    auto& agent = Agent("walker", {1, 0, 1});
    agent.SetDestination({5, 0, 1});
    agent.SetIsStopped(true);
    StepPhysics(20);
    EXPECT_EQ(agent.transform().position(), Vector3(1, 0, 1));
    EXPECT_TRUE(agent.hasPath());
    EXPECT_NEAR(agent.remainingDistance(), 4.0f, 1e-5f);

    agent.SetIsStopped(false);
    StepPhysics(10);
    Vector3 moved = agent.transform().position();
    EXPECT_GT(moved.x, 1.0f);
    agent.SetEnabled(false);
    StepPhysics(20);
    EXPECT_EQ(agent.transform().position(), moved);
    EXPECT_FALSE(agent.hasPath());
    EXPECT_FALSE(agent.SetDestination({0, 0, 0}));
    EXPECT_FALSE(agent.Warp({0, 0, 0}));

    agent.SetEnabled(true);
    EXPECT_TRUE(agent.Warp({-20, 0, 3}));
    EXPECT_EQ(agent.transform().position(), Vector3(-10, 0, 3));
    EXPECT_EQ(agent.destination(), Vector3(-10, 0, 3));
    EXPECT_FALSE(agent.hasPath());
}

TEST_F(NavMeshAgentTest, TurnsTowardItsVelocityAtAngularSpeed) {
    auto& agent = Agent("walker", {0, 0, 0});
    agent.angularSpeed = 90.0f;
    agent.SetDestination({8, 0, 0}); // facing +z, heading +x
    StepPhysics(10);
    float turned = Quaternion::Angle(Quaternion::Identity(), agent.transform().rotation());
    EXPECT_NEAR(turned, 90.0f * 0.02f * 10.0f, 0.05f);
    StepPhysics(60);
    EXPECT_NEAR(Vector3::Distance(agent.transform().forward(), {1, 0, 0}), 0.0f, 1e-3f);

    agent.updateRotation = false;
    agent.SetDestination({8, 0, 8});
    StepPhysics(30);
    EXPECT_NEAR(Vector3::Distance(agent.transform().forward(), {1, 0, 0}), 0.0f, 1e-3f);
}

TEST_F(NavMeshAgentTest, IdenticalRunsGiveBitIdenticalPositions) {
    auto run = [this] {
        NavMesh::SetBounds(-10, 10, -10, 10); // each application has its own nav mesh
        LoadTestScene();
        std::vector<NavMeshAgent*> agents;
        for (int i = 0; i < 12; ++i) {
            auto& rng = Random::Gameplay();
            auto& a = Agent("agent" + std::to_string(i), {rng.Range(-8.0f, 8.0f), 0, rng.Range(-8.0f, 8.0f)}, rng.Range(0.3f, 0.7f));
            a.avoidancePriority = rng.Range(0, 3) * 20;
            a.stoppingDistance = rng.Range(0.0f, 1.0f);
            agents.push_back(&a);
        }
        std::vector<float> trace;
        for (int round = 0; round < 6; ++round) {
            for (auto* a : agents) a->SetDestination({Random::Range(-12.0f, 12.0f), 0, Random::Range(-3.0f, 3.0f)});
            StepPhysics(40);
            for (auto* a : agents) {
                Vector3 p = a->transform().position();
                Quaternion q = a->transform().rotation();
                trace.insert(trace.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
            }
        }
        return trace;
    };
    std::vector<float> first = run();
    RestartApplication();
    std::vector<float> second = run();
    ASSERT_EQ(first.size(), second.size());
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
}

} // namespace
