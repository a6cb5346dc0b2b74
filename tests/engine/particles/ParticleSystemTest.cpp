#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/particles/ParticleSystem.h"
#include "tests/support/EngineFixture.h"

using namespace Engine;

namespace {

using PS = ParticleSystem;

class ParticleSystemTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        LoadTestScene();
    }
    // A system built before its first OnEnable, as a scene builder makes one.
    PS& Make(const std::string& name, void (*setup)(PS&), Transform* parent = nullptr) {
        ConstructionScope scope;
        auto& go = GameObject::Create(name, parent);
        auto& ps = go.AddComponent<PS>();
        ps.emission.rateOverTime = 0.0f;
        ps.main.loop = false;
        setup(ps);
        return ps;
    }
};

TEST_F(ParticleSystemTest, BurstsEmitTheirCountsAtTheirTimes) {
    struct Case {
        const char* label;
        bool loop;
        float duration;
        std::vector<PS::Burst> bursts;
        std::vector<std::pair<double, int>> countsAt; // seconds after play, live particles
    };
    const std::vector<Case> cases = {
        {"two bursts", false, 1.0f, {{0.0f, 10}, {0.5f, 5}}, {{0.25, 10}, {0.75, 15}, {1.5, 15}}},
        {"burst at the cycle's end never fires", false, 1.0f, {{1.0f, 7}}, {{1.5, 0}}},
        {"a loop fires them every cycle", true, 0.5f, {{0.0f, 3}}, {{0.2, 3}, {0.7, 6}, {1.2, 9}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        LoadTestScene();
        auto& ps = Make("fx", [](PS& p) { p.main.startLifetime = 10.0f; });
        ps.main.loop = c.loop;
        ps.main.duration = c.duration;
        ps.emission.bursts = c.bursts;
        double start = Time::timeAsDouble();
        for (auto [at, count] : c.countsAt) {
            StepSeconds(start + at - Time::timeAsDouble());
            EXPECT_EQ(ps.particleCount(), count) << "at " << at;
        }
    }
}

TEST_F(ParticleSystemTest, RateEmitsOverTheCycleAndMaxParticlesCaps) {
    auto& ps = Make("fx", [](PS& p) {
        p.main.duration = 1.0f;
        p.main.startLifetime = 10.0f;
        p.emission.rateOverTime = 30.0f;
    });
    StepSeconds(2.0);
    EXPECT_GE(ps.particleCount(), 29);
    EXPECT_LE(ps.particleCount(), 30);
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_TRUE(ps.isPlaying()); // until the last particle dies

    auto& capped = Make("capped", [](PS& p) {
        p.main.maxParticles = 4;
        p.emission.bursts = {{0.0f, 10}};
    });
    StepFrames(2);
    EXPECT_EQ(capped.particleCount(), 4);
    capped.Emit(3);
    EXPECT_EQ(capped.particleCount(), 4);
}

TEST_F(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLifetimeAndTheSystemStops) {
    auto& ps = Make("fx", [](PS& p) {
        p.main.duration = 0.2f;
        p.main.startLifetime = 0.5f;
        p.emission.bursts = {{0.0f, 10}};
    });
    StepSeconds(0.4);
    EXPECT_EQ(ps.particleCount(), 10);
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_FALSE(ps.isEmitting());
    StepSeconds(0.2);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_TRUE(ps.isStopped());
}

TEST_F(ParticleSystemTest, StopBehaviours) {
    auto setup = [](PS& p) {
        p.main.loop = true;
        p.main.startLifetime = 0.5f;
        p.emission.bursts = {{0.0f, 6}};
    };
    auto& keep = Make("keep", setup);
    auto& clear = Make("clear", setup);
    StepSeconds(0.1);
    keep.Stop(true, PS::StopBehavior::StopEmitting);
    clear.Stop(true, PS::StopBehavior::StopEmittingAndClear);
    EXPECT_EQ(keep.particleCount(), 6);
    EXPECT_FALSE(keep.isPlaying());
    EXPECT_FALSE(keep.isEmitting());
    EXPECT_FALSE(keep.isStopped()); // its particles still run out
    EXPECT_EQ(clear.particleCount(), 0);
    EXPECT_TRUE(clear.isStopped());
    StepSeconds(0.5);
    EXPECT_EQ(keep.particleCount(), 0);
    EXPECT_TRUE(keep.isStopped());

    keep.Play();
    StepFrames(1);
    EXPECT_EQ(keep.particleCount(), 6); // from the top of the cycle again
    EXPECT_NEAR(keep.time(), 1.0f / 60.0f, 1e-4f);
}

TEST_F(ParticleSystemTest, StopActionRunsWhenAPlayedSystemComesToAFullStop) {
    struct Case {
        PS::StopAction action;
        bool destroyed, inactive, called;
    };
    const Case cases[] = {
        {PS::StopAction::None, false, false, false},
        {PS::StopAction::Disable, false, true, false},
        {PS::StopAction::Destroy, true, false, false},
        {PS::StopAction::Callback, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.action));
        LoadTestScene();
        auto& ps = Make("fx", [](PS& p) {
            p.main.duration = 0.1f;
            p.main.startLifetime = 0.3f;
            p.emission.bursts = {{0.0f, 2}};
        });
        ps.main.stopAction = c.action;
        int calls = 0;
        ps.onStopped.Subscribe(ps, [&calls] { ++calls; });
        Handle<GameObject> go(&ps.gameObject());
        StepSeconds(0.2);
        EXPECT_TRUE(go);
        EXPECT_TRUE(go->activeSelf());
        EXPECT_EQ(calls, 0);
        StepSeconds(0.3);
        EXPECT_EQ(!go, c.destroyed);
        if (go) {
            EXPECT_EQ(!go->activeSelf(), c.inactive);
        }
        EXPECT_EQ(calls, c.called ? 1 : 0);
        StepSeconds(0.3);
        EXPECT_EQ(calls, c.called ? 1 : 0); // once per stop
    }
}

TEST_F(ParticleSystemTest, ChildrenPlayPauseAndStopWithTheParent) {
    auto& parent = Make("parent", [](PS& p) {
        p.main.playOnAwake = false;
        p.main.loop = true;
        p.emission.bursts = {{0.0f, 1}};
    });
    auto& child = Make("child", [](PS& p) {
        p.main.playOnAwake = false;
        p.main.loop = true;
        p.emission.bursts = {{0.0f, 2}};
    }, &parent.transform());
    StepFrames(2);
    EXPECT_TRUE(parent.isStopped());
    EXPECT_TRUE(child.isStopped());

    parent.Play();
    EXPECT_TRUE(child.isPlaying());
    StepFrames(1);
    EXPECT_EQ(child.particleCount(), 2);
    parent.Pause();
    EXPECT_TRUE(child.isPaused());
    float paused = child.time();
    StepFrames(5);
    EXPECT_EQ(child.time(), paused);
    parent.Play();
    parent.Stop(false);
    EXPECT_TRUE(child.isEmitting());
    parent.Stop(true, PS::StopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(child.isStopped());
}

TEST_F(ParticleSystemTest, ParticlesCanBeReadMovedAndWrittenBack) {
    auto& ps = Make("fx", [](PS& p) {
        p.main.playOnAwake = false;
        p.main.simulationSpace = PS::SimulationSpace::World;
        p.main.startSpeed = 2.0f;
        p.main.startSize = 0.3f;
        p.main.startColor = Color::Red();
        p.main.startLifetime = 1.0f;
    });
    ps.transform().SetPosition({3, 4, 5});
    ps.Emit(3);
    std::vector<PS::Particle> out;
    ASSERT_EQ(ps.GetParticles(out), 3);
    ASSERT_EQ(out.size(), 3u);
    for (const auto& p : out) {
        EXPECT_EQ(p.position, Vector3(3, 4, 5)); // world space: from the emitter's position
        EXPECT_NEAR(p.velocity.Magnitude(), 2.0f, 1e-5f);
        EXPECT_EQ(p.size, 0.3f);
        EXPECT_EQ(p.color, Color::Red());
        EXPECT_EQ(p.remainingLifetime, 1.0f);
    }
    // Fly one to a target: the service rewrites its motion.
    out.resize(1);
    out[0].position = Vector3::Zero();
    out[0].velocity = {1, 0, 0};
    out[0].remainingLifetime = 10.0f;
    ps.SetParticles(out);
    EXPECT_EQ(ps.particleCount(), 1);
    StepSeconds(0.5);
    ps.GetParticles(out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_NEAR(out[0].position.x, 0.5f, 0.02f);
    EXPECT_NEAR(out[0].remainingLifetime, 9.5f, 0.02f);
    // Emitted into a stopped system, particles still run; there is no stop action without a play.
    EXPECT_FALSE(ps.isStopped());
}

TEST_F(ParticleSystemTest, ClocksAndSimulate) {
    auto& scaled = Make("scaled", [](PS& p) { p.main.loop = true; });
    auto& unscaled = Make("unscaled", [](PS& p) {
        p.main.loop = true;
        p.main.useUnscaledTime = true;
    });
    Time::SetTimeScale(0.0f);
    StepFrames(30);
    EXPECT_EQ(scaled.time(), 0.0f);
    EXPECT_NEAR(unscaled.time(), 0.5f, 1e-3f);
    Time::SetTimeScale(1.0f);

    auto& sim = Make("sim", [](PS& p) {
        p.main.playOnAwake = false;
        p.main.duration = 1.0f;
        p.main.startLifetime = 0.5f;
        p.emission.rateOverTime = 10.0f;
        p.emission.bursts = {{0.0f, 5}};
    });
    sim.Simulate(0.75f);
    EXPECT_TRUE(sim.isPaused());
    EXPECT_NEAR(sim.time(), 0.75f, 1e-4f);
    // The burst at 0 has died; what the rate made in the last half second is alive.
    EXPECT_GE(sim.particleCount(), 4);
    EXPECT_LE(sim.particleCount(), 5);
    StepFrames(5);
    EXPECT_NEAR(sim.time(), 0.75f, 1e-4f);
}

TEST_F(ParticleSystemTest, DrawsOnlyFromTheCosmeticStream) {
    RandomStream expected = Random::Gameplay();
    auto& ps = Make("fx", [](PS& p) { p.emission.bursts = {{0.0f, 50}}; });
    StepFrames(3);
    EXPECT_EQ(ps.particleCount(), 50);
    EXPECT_EQ(Random::Gameplay().NextUInt(), expected.NextUInt());
}

} // namespace
