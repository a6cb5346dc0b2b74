#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "BaseScripts/Runtime/PoolService/IPoolService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/core/Core.h"
#include "engine/physics/SphereCollider.h"
#include "game/battle/CollidableProjectile.h"
#include "game/battle/ParabolicProjectile.h"
#include "game/battle/Projectile.h"
#include "tests/game/ServicesFixture.h"
#include "tests/game/battle/BattleFixture.h"

namespace {

using Engine::Vector3;
using Quellor::Game::CollidableProjectile;
using Quellor::Game::ParabolicProjectile;
using Quellor::Game::Projectile;
using Tovane::BaseServices::TovaneServices;

template <class P>
Engine::PrefabRef ProjectileTemplate(const char* name) {
    return Engine::Prefabs::Register(name, [name](Engine::Transform* parent) -> Engine::GameObject& {
        Engine::GameObject& go = Engine::GameObject::Create(name, parent);
        go.AddComponent<P>();
        return go;
    });
}

class ProjectileFlightTests : public GameTests::ServicesFixture {
protected:
    template <class P>
    P* Launch(const Engine::PrefabRef& prefab, Vector3 from, Engine::Transform* to, float duration) {
        P* p = TovaneServices::PoolService()->Spawn<P>(prefab, from, Engine::Quaternion::Identity());
        p->Init(to, duration, [this] { ++arrivals; });
        return p;
    }
    Engine::Transform& Target(Vector3 at) {
        auto& t = Engine::GameObject::Create("target").transform();
        t.SetPosition(at);
        return t;
    }
    bool Fly(const Projectile* p) {
        return RunUntil([p] { return !p->IsFlying(); }, 600);
    }
    int arrivals = 0;
};

TEST_F(ProjectileFlightTests, LandsOnTheTargetOnceAndGoesBackToThePool) {
    auto prefab = ProjectileTemplate<Projectile>("TestArrow");
    for (float duration : {0.1f, 0.07f, 0.333f, 0.5f}) {
        arrivals = 0;
        Engine::Transform& target = Target({3, 1, -2});
        auto* p = Launch<Projectile>(prefab, {-4, 1, 0}, &target, duration);
        Vector3 landedAt;
        p->onComplete = [&] {
            ++arrivals;
            landedAt = p->transform().position();
        };
        ASSERT_TRUE(Fly(p)) << duration;
        EXPECT_EQ(landedAt, target.position()) << duration;
        EXPECT_FALSE(p->gameObject().activeSelf()) << duration;
        StepFrames(10);
        EXPECT_EQ(arrivals, 1) << duration;
        // The pool hands the same object out again.
        auto* again = Launch<Projectile>(prefab, {0, 0, 0}, &target, duration);
        EXPECT_EQ(again, p);
        ASSERT_TRUE(Fly(again));
        Engine::Destroy(&target.gameObject());
        StepFrames(1);
    }
}

TEST_F(ProjectileFlightTests, MovingLostAndInstantTargets) {
    auto prefab = ProjectileTemplate<Projectile>("TestArrow");

    // The path bends towards where the target is now, and the projectile faces its flight.
    Engine::Transform& runner = Target({2, 0, 0});
    auto* p = Launch<Projectile>(prefab, {-2, 0, 0}, &runner, 0.5f);
    StepSeconds(0.1);
    EXPECT_GT(Vector3::Dot(p->transform().forward(), Vector3::Right()), 0.9f);
    runner.SetPosition({2, 0, 3});
    ASSERT_TRUE(Fly(p));
    EXPECT_EQ(p->transform().position(), Vector3(2, 0, 3));
    EXPECT_EQ(arrivals, 1);

    // A target destroyed mid-flight: land where it was last seen, and still go back to the pool.
    Engine::Transform& doomed = Target({0, 0, 4});
    p = Launch<Projectile>(prefab, {0, 0, 0}, &doomed, 0.4f);
    StepSeconds(0.1);
    Engine::Destroy(&doomed.gameObject());
    ASSERT_TRUE(Fly(p));
    EXPECT_EQ(p->transform().position(), Vector3(0, 0, 4));
    EXPECT_FALSE(p->gameObject().activeSelf());
    EXPECT_EQ(arrivals, 2);

    // A non-positive flight time arrives at the first step instead of hanging in the air.
    for (float duration : {0.0f, -1.0f}) {
        Engine::Transform& near = Target({1, 0, 1});
        p = Launch<Projectile>(prefab, {0, 0, 0}, &near, duration);
        ASSERT_TRUE(RunUntil([p] { return !p->IsFlying(); }, 3)) << duration;
        EXPECT_EQ(p->transform().position(), Vector3(1, 0, 1));
        EXPECT_FALSE(p->gameObject().activeSelf());
    }
    EXPECT_EQ(arrivals, 4);
}

TEST_F(ProjectileFlightTests, ArcPeaksAtHalfTime) {
    struct Case {
        float t;
        Vector3 expected;
    };
    const Vector3 a(0, 0, 0), b(4, 0, 2);
    for (Case c : {Case{0.0f, a}, Case{1.0f, b}, Case{0.5f, {2, 2, 1}}, Case{0.25f, {1, 1.5f, 0.5f}},
                   Case{1.01f, {4, 2 * 4 * 1.01f * -0.01f, 2}}})
        EXPECT_EQ(ParabolicProjectile::CalculateParabolicPosition(a, b, 2.0f, c.t), c.expected) << c.t;

    auto prefab = ProjectileTemplate<ParabolicProjectile>("TestArc");
    Engine::Transform& target = Target({4, 0, 0});
    auto* p = TovaneServices::PoolService()->Spawn<ParabolicProjectile>(prefab, {0, 0, 0}, Engine::Quaternion::Identity());
    p->height = 2.0f;
    float peak = 0.0f;
    Vector3 atHalf;
    p->Init(&target, 0.4f, [this] { ++arrivals; });
    ASSERT_TRUE(RunUntil([&] {
        if (p->timeElapsed > 0.19f && p->timeElapsed < 0.21f) atHalf = p->transform().position();
        peak = std::max(peak, p->transform().position().y);
        return !p->IsFlying();
    }));
    EXPECT_EQ(atHalf, Vector3(2, 2, 0));
    EXPECT_FLOAT_EQ(peak, 2.0f);
    EXPECT_EQ(p->transform().position(), Vector3(4, 0, 0));
    EXPECT_EQ(arrivals, 1);
}

// The piercing arrow in a fight: characters on both sides with colliders on the board.
class PiercingProjectileTests : public GameTests::BattleFixture {
protected:
    Quellor::Game::CharacterBase& Placed(const Quellor::Game::CharacterData& data, Vector3 at, bool isFriend,
                                         const char* name) {
        auto& c = Character(data, name);
        c.SetIsFriend(isFriend);
        c.transform().SetPosition(at);
        auto& collider = c.gameObject().AddComponent<Engine::SphereCollider>();
        collider.radius = 0.4f;
        return c;
    }
};

TEST_F(PiercingProjectileTests, HitsEveryLivingOpponentOnItsWayOnce) {
    auto& data = Definition("dummy", BasicStats(100));
    auto& shooter = Placed(data, {-4, 0, 0}, true, "shooter");
    auto& ally = Placed(data, {-2, 0, 0}, true, "ally");
    auto& first = Placed(data, {0, 0, 0}, false, "first");
    auto& dead = Placed(data, {1, 0, 0}, false, "dead");
    auto& second = Placed(data, {2, 0, 0}, false, "second");
    auto& last = Placed(data, {4, 0, 0}, false, "last");
    SetFight(true);
    StepFrames(1);
    dead.CurrentHealth = 0.0f;

    Engine::GameObject& arrowObject = Engine::GameObject::Create("arrow");
    arrowObject.transform().SetPosition(shooter.transform().position());
    auto& trigger = arrowObject.AddComponent<Engine::SphereCollider>();
    trigger.isTrigger = true;
    trigger.radius = 0.3f;
    auto& arrow = arrowObject.AddComponent<CollidableProjectile>();
    Quellor::Game::DamageData hit;
    hit.amount = 30.0f;
    bool ranAction = false;
    arrow.Init(&last.transform(), 1.0f, &shooter, hit, [&] { ranAction = true; });
    Engine::Handle<CollidableProjectile> handle(&arrow);
    ASSERT_TRUE(RunUntil([&] { return !handle || !handle->IsFlying(); }, 200));
    StepFrames(2);

    EXPECT_FLOAT_EQ(first.CurrentHealth, 70.0f);
    EXPECT_FLOAT_EQ(second.CurrentHealth, 70.0f);
    EXPECT_FLOAT_EQ(last.CurrentHealth, 70.0f);
    EXPECT_FLOAT_EQ(shooter.CurrentHealth, 100.0f);
    EXPECT_FLOAT_EQ(ally.CurrentHealth, 100.0f);
    EXPECT_FLOAT_EQ(dead.CurrentHealth, 0.0f);
    EXPECT_FALSE(ranAction);
    EXPECT_FALSE(handle); // no pool here: the arrow is destroyed
}

} // namespace
