#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/ICollisionHandler.h"
#include "engine/physics/ICollisionHandler2D.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/physics/ITriggerHandler2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace Engine;

namespace {

std::vector<std::string>* journal = nullptr;

// Writes every event it hears as "receiver.Event(other)".
class Recorder : public Component, public ITriggerHandler, public ICollisionHandler, public ITriggerHandler2D,
                 public ICollisionHandler2D {
public:
    std::function<void(Collider&)> onEnter;
    Collision lastCollision;
    Collision2D lastCollision2D;

    void OnTriggerEnter(Collider& other) override {
        Note("TriggerEnter", other.gameObject());
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider& other) override { Note("TriggerStay", other.gameObject()); }
    void OnTriggerExit(Collider& other) override { Note("TriggerExit", other.gameObject()); }
    void OnCollisionEnter(Collision& c) override {
        lastCollision = c;
        Note("CollisionEnter", *c.gameObject);
    }
    void OnCollisionExit(Collision& c) override {
        lastCollision = c;
        Note("CollisionExit", *c.gameObject);
    }
    void OnTriggerEnter2D(Collider2D& other) override { Note("TriggerEnter2D", other.gameObject()); }
    void OnTriggerStay2D(Collider2D& other) override { Note("TriggerStay2D", other.gameObject()); }
    void OnTriggerExit2D(Collider2D& other) override { Note("TriggerExit2D", other.gameObject()); }
    void OnCollisionEnter2D(Collision2D& c) override {
        lastCollision2D = c;
        Note("CollisionEnter2D", *c.gameObject);
    }
    void OnCollisionExit2D(Collision2D& c) override { Note("CollisionExit2D", *c.gameObject); }

private:
    void Note(const char* what, const GameObject& other) {
        journal->push_back(gameObject().name + "." + what + "(" + other.name + ")");
    }
};

class Thrower : public Component, public ITriggerHandler {
public:
    void OnTriggerEnter(Collider&) override { throw std::runtime_error("boom"); }
};

class ContactEventsTest : public PhysicsTests::PhysicsFixture {
protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        journal = &lines;
    }
    void TearDown() override {
        PhysicsFixture::TearDown();
        journal = nullptr;
    }
    SphereCollider& Sphere(const std::string& name, Vector3 at, float radius, bool trigger) {
        auto& s = Make<SphereCollider>(name, at);
        s.radius = radius;
        s.isTrigger = trigger;
        s.gameObject().AddComponent<Recorder>();
        return s;
    }
    std::vector<std::string> Take() {
        auto out = lines;
        lines.clear();
        return out;
    }
    std::vector<std::string> lines;
};

using Lines = std::vector<std::string>;

TEST_F(ContactEventsTest, TriggerEntersStaysAndExitsAcrossSteps) {
    Sphere("a", {0, 0, 0}, 0.5f, true);
    auto& b = Sphere("b", {5, 0, 0}, 0.5f, false);
    StepPhysics(1);
    EXPECT_EQ(Take(), Lines{});

    b.transform().SetPosition({0.8f, 0, 0});
    StepPhysics(1);
    EXPECT_EQ(Take(), (Lines{"a.TriggerEnter(b)", "b.TriggerEnter(a)"}));
    StepPhysics(2);
    EXPECT_EQ(Take(), (Lines{"a.TriggerStay(b)", "b.TriggerStay(a)", "a.TriggerStay(b)", "b.TriggerStay(a)"}));

    b.transform().SetPosition({1.1f, 0, 0});
    StepPhysics(1);
    EXPECT_EQ(Take(), (Lines{"a.TriggerExit(b)", "b.TriggerExit(a)"}));
    StepPhysics(1);
    EXPECT_EQ(Take(), Lines{});
}

TEST_F(ContactEventsTest, HandlerThatDestroysTheOtherObjectDuringEnter) {
    struct Case {
        bool immediate;
        Lines firstStep;
    };
    const Case cases[] = {
        // Deferred: b hears nothing more; its exit reaches a when it goes at the end of the frame.
        {false, {"a.TriggerEnter(b)", "a.TriggerEnter(c)", "c.TriggerEnter(a)", "a.TriggerExit(b)"}},
        // Immediate: a hears the exit inside its own handler, before the next pair's events.
        {true, {"a.TriggerEnter(b)", "a.TriggerExit(b)", "a.TriggerEnter(c)", "c.TriggerEnter(a)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.immediate ? "DestroyImmediate" : "Destroy");
        LoadTestScene();
        lines.clear();
        auto& a = Sphere("a", {0, 0, 0}, 1.0f, true);
        auto& b = Sphere("b", {0.5f, 0, 0}, 0.5f, false);
        Sphere("c", {-0.5f, 0, 0}, 0.1f, false);
        Handle<GameObject> victim(&b.gameObject());
        bool immediate = c.immediate;
        a.GetComponent<Recorder>()->onEnter = [victim, immediate](Collider& other) {
            if (victim != &other.gameObject()) return;
            if (immediate) DestroyImmediate(victim.Get());
            else Destroy(victim.Get());
        };
        StepPhysics(1);
        EXPECT_FALSE(victim);
        EXPECT_EQ(Take(), c.firstStep);
        StepPhysics(1);
        EXPECT_EQ(Take(), (Lines{"a.TriggerStay(c)", "c.TriggerStay(a)"}));
    }
}

TEST_F(ContactEventsTest, DisablingEndsTheOverlapAtOnceAndEnablingStartsItAgain) {
    struct Case {
        const char* label;
        std::function<void(SphereCollider&, bool)> setOn;
    };
    const Case cases[] = {
        {"collider enabled", [](SphereCollider& s, bool on) { s.SetEnabled(on); }},
        {"object active", [](SphereCollider& s, bool on) { s.gameObject().SetActive(on); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        LoadTestScene();
        lines.clear();
        Sphere("a", {0, 0, 0}, 0.5f, true);
        auto& b = Sphere("b", {0.5f, 0, 0}, 0.5f, false);
        StepPhysics(1);
        EXPECT_EQ(Take(), (Lines{"a.TriggerEnter(b)", "b.TriggerEnter(a)"}));
        c.setOn(b, false);
        EXPECT_EQ(Take(), (Lines{"a.TriggerExit(b)", "b.TriggerExit(a)"}));
        StepPhysics(2);
        EXPECT_EQ(Take(), Lines{});
        c.setOn(b, true);
        StepPhysics(1);
        EXPECT_EQ(Take(), (Lines{"a.TriggerEnter(b)", "b.TriggerEnter(a)"}));
    }
}

TEST_F(ContactEventsTest, UnloadingASceneSendsExitsOnlyToObjectsThatStay) {
    auto& keeper = Sphere("keeper", {0, 0, 0}, 1.0f, true);
    DontDestroyOnLoad(keeper.gameObject());
    Sphere("b", {0, 0, 0}, 0.5f, true);
    Sphere("c", {0.2f, 0, 0}, 0.5f, false);
    StepPhysics(1);
    EXPECT_EQ(Take().size(), 6u);
    LoadTestScene(); // a single load: b and c go with their scene
    EXPECT_EQ(Take(), (Lines{"keeper.TriggerExit(b)", "keeper.TriggerExit(c)"}));
}

TEST_F(ContactEventsTest, ContactsNeedABodyAndReportTheOtherSideAndTheContactPoint) {
    auto& a = Sphere("a", {0, 0, 0}, 1.0f, false);
    auto& b = Sphere("b", {1.5f, 0, 0}, 1.0f, false);
    b.gameObject().layer = 8;
    StepPhysics(2);
    EXPECT_EQ(Take(), Lines{}); // two static colliders never touch

    auto& body = a.gameObject().AddComponent<Rigidbody>();
    body.isKinematic = true;
    StepPhysics(1);
    EXPECT_EQ(Take(), (Lines{"a.CollisionEnter(b)", "b.CollisionEnter(a)"}));
    const Collision& heardByA = a.GetComponent<Recorder>()->lastCollision;
    EXPECT_EQ(heardByA.collider, &b);
    EXPECT_EQ(heardByA.layer, 8);
    EXPECT_FALSE(heardByA.rigidbody);
    EXPECT_EQ(heardByA.transform, &b.transform());
    ASSERT_EQ(heardByA.contactCount(), 1);
    EXPECT_NEAR(Vector3::Distance(heardByA.GetContact(0).point, {0.75f, 0, 0}), 0.0f, 1e-5f);
    EXPECT_EQ(b.GetComponent<Recorder>()->lastCollision.rigidbody, &body);

    StepPhysics(2); // contacts have no stay
    EXPECT_EQ(Take(), Lines{});
    b.transform().SetPosition({3, 0, 0});
    StepPhysics(1);
    EXPECT_EQ(Take(), (Lines{"a.CollisionExit(b)", "b.CollisionExit(a)"}));
    EXPECT_EQ(a.GetComponent<Recorder>()->lastCollision.contactCount(), 0);
}

TEST_F(ContactEventsTest, PartsOfOneObjectOrOneBodyNeverPair) {
    // A character: a body capsule and a trigger range on the same object.
    auto& hero = Make<CapsuleCollider>("hero", {0, 0, 0});
    auto& range = hero.gameObject().AddComponent<SphereCollider>();
    range.isTrigger = true;
    range.radius = 3.0f;
    hero.gameObject().AddComponent<Recorder>();
    // A projectile: a kinematic body with a trigger child.
    auto& projectile = GameObject::Create("projectile");
    projectile.AddComponent<Rigidbody>().isKinematic = true;
    projectile.AddComponent<BoxCollider>();
    auto& tip = GameObject::Create("tip", &projectile.transform());
    tip.AddComponent<SphereCollider>().isTrigger = true;
    tip.AddComponent<Recorder>();
    projectile.transform().SetPosition({20, 0, 0});
    StepPhysics(1);
    EXPECT_EQ(Take(), Lines{});

    projectile.transform().SetPosition({2, 0, 0});
    StepPhysics(1);
    // The range meets the projectile's box and its tip; the hero's own capsule (inside the range)
    // and the tip inside its own body's box make no pairs.
    EXPECT_EQ(Take(), (Lines{"hero.TriggerEnter(projectile)", "hero.TriggerEnter(tip)", "tip.TriggerEnter(hero)"}));
    EXPECT_EQ(PhysicsSystem::Instance().PairCount(), 2u);
}

TEST_F(ContactEventsTest, ExceptionInAHandlerIsLoggedAndTheOthersStillHear) {
    auto& a = Make<SphereCollider>("a", {0, 0, 0});
    a.isTrigger = true;
    a.gameObject().AddComponent<Thrower>();
    a.gameObject().AddComponent<Recorder>();
    Sphere("b", {0.5f, 0, 0}, 0.5f, false);
    StepPhysics(1);
    EXPECT_EQ(Take(), (Lines{"a.TriggerEnter(b)", "b.TriggerEnter(a)"}));
    EXPECT_TRUE(logs->Contains("Exception in Thrower.OnTriggerEnter on 'a': boom"));
}

TEST_F(ContactEventsTest, SweepFindsExactlyTheOverlappingPairs) {
    std::vector<SphereCollider*> spheres;
    auto& rng = Random::Gameplay();
    for (int i = 0; i < 120; ++i) {
        auto& s = Make<SphereCollider>("s" + std::to_string(i), {rng.Range(-10.0f, 10.0f), rng.Range(-2.0f, 2.0f), rng.Range(-10.0f, 10.0f)});
        s.radius = rng.Range(0.2f, 1.5f);
        s.isTrigger = true;
        spheres.push_back(&s);
    }
    for (int round = 0; round < 5; ++round) {
        StepPhysics(1);
        std::size_t expected = 0;
        for (std::size_t i = 0; i < spheres.size(); ++i)
            for (std::size_t j = i + 1; j < spheres.size(); ++j) {
                float d = Vector3::Distance(spheres[i]->transform().position(), spheres[j]->transform().position());
                if (d <= spheres[i]->radius + spheres[j]->radius) ++expected;
            }
        EXPECT_EQ(PhysicsSystem::Instance().PairCount(), expected) << "round " << round;
        for (auto* s : spheres) s->transform().Translate({rng.Range(-1.0f, 1.0f), 0, rng.Range(-1.0f, 1.0f)});
    }
}

TEST_F(ContactEventsTest, TwoDimensionalTriggersAndContactsOnTheXYPlane) {
    auto& box = GameObject::Create("box");
    box.AddComponent<BoxCollider2D>().size = {2, 2};
    box.transform().SetRotation(Quaternion::Euler(0, 0, 45)); // a diamond reaching x = 1.41
    box.AddComponent<Recorder>();
    auto& dot = GameObject::Create("dot");
    dot.transform().SetPosition({1.2f, 0, 5}); // depth plays no part
    auto& circle = dot.AddComponent<CircleCollider2D>();
    circle.radius = 0.1f;
    circle.isTrigger = true;
    dot.AddComponent<Recorder>();
    StepPhysics(1);
    EXPECT_EQ(Take(), (Lines{"box.TriggerEnter2D(dot)", "dot.TriggerEnter2D(box)"}));
    StepPhysics(1);
    EXPECT_EQ(Take(), (Lines{"box.TriggerStay2D(dot)", "dot.TriggerStay2D(box)"}));
    box.transform().SetRotation(Quaternion::Identity()); // square again: its side is at x = 1
    StepPhysics(1);
    EXPECT_EQ(Take(), (Lines{"box.TriggerExit2D(dot)", "dot.TriggerExit2D(box)"}));

    circle.isTrigger = false;
    dot.AddComponent<Rigidbody2D>().isKinematic = true;
    dot.transform().SetPosition({1.05f, 0.5f, 0});
    StepPhysics(1);
    EXPECT_EQ(Take(), (Lines{"box.CollisionEnter2D(dot)", "dot.CollisionEnter2D(box)"}));
    const Collision2D& heard = box.GetComponent<Recorder>()->lastCollision2D;
    ASSERT_EQ(heard.contactCount(), 1);
    EXPECT_NEAR(heard.GetContact(0).point.x, 1.0f, 1e-5f);
    EXPECT_NEAR(heard.GetContact(0).point.y, 0.5f, 1e-5f);
    EXPECT_EQ(heard.rigidbody, dot.GetComponent<Rigidbody2D>());
    DestroyImmediate(&dot);
    EXPECT_EQ(Take(), (Lines{"box.CollisionExit2D(dot)"}));
}

TEST_F(ContactEventsTest, DynamicBodiesFollowTheirVelocity) {
    struct Case {
        const char* label;
        bool kinematic;
        bool gravity;
        Vector3 expected; // after 10 steps of 0.02 s
    };
    const Case cases[] = {
        {"kinematic stays", true, true, {0, 0, 0}},
        {"dynamic drifts", false, false, {0.2f, 0, 0}},
        // Velocity first, then position: 0.02 * 0.02 * 9.81 * (1 + 2 + ... + 10).
        {"dynamic falls", false, true, {0.2f, -0.0004f * 9.81f * 55.0f, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto& go = GameObject::Create(c.label);
        auto& body = go.AddComponent<Rigidbody>();
        body.isKinematic = c.kinematic;
        body.useGravity = c.gravity;
        body.velocity = {1, 0, 0};
        StepPhysics(10);
        EXPECT_NEAR(Vector3::Distance(go.transform().position(), c.expected), 0.0f, 1e-4f);
    }
}

TEST_F(ContactEventsTest, KeepsWorkingAfterTheApplicationRestarts) {
    Sphere("a", {0, 0, 0}, 0.5f, true);
    Sphere("b", {0.5f, 0, 0}, 0.5f, false);
    StepPhysics(1);
    EXPECT_EQ(Take(), (Lines{"a.TriggerEnter(b)", "b.TriggerEnter(a)"}));
    RestartApplication(); // teardown raises nothing
    EXPECT_EQ(Take(), Lines{});
    EXPECT_EQ(PhysicsSystem::Instance().PairCount(), 0u);
    LoadTestScene();
    Sphere("c", {0, 0, 0}, 0.5f, true);
    Sphere("d", {0.5f, 0, 0}, 0.5f, false);
    StepPhysics(1);
    EXPECT_EQ(Take(), (Lines{"c.TriggerEnter(d)", "d.TriggerEnter(c)"}));
}

} // namespace
