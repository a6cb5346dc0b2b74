#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace Engine;

namespace {

constexpr int CharacterLayer = 8;

// One collider of each kind along z = 10, created out of distance order along x.
class RaycastTest : public PhysicsTests::PhysicsFixture {
protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        LayerMask::SetLayerName(CharacterLayer, "Character");
        Make<SphereCollider>("sphere", {0, 0, 10}).radius = 1.0f;
        auto& capsule = Make<CapsuleCollider>("capsule", {5, 0, 10}, CharacterLayer);
        capsule.radius = 0.5f;
        capsule.height = 4.0f;
        Make<BoxCollider>("box", {-5, 0, 10}).size = {2, 2, 2};
        auto& turned = Make<BoxCollider>("turnedBox", {10, 0, 10});
        turned.size = {2, 2, 2};
        turned.transform().SetRotation(Quaternion::Euler(0, 45, 0));
        // A radius of 0.5 under a parent scaled twice over: 1 in the world.
        auto& parent = GameObject::Create("scaledParent");
        parent.transform().SetPosition({20, 0, 10});
        parent.transform().SetLocalScale({2, 2, 2});
        auto& child = GameObject::Create("scaled", &parent.transform());
        child.transform().SetLocalPosition({0, 0, 0});
        child.AddComponent<SphereCollider>().radius = 0.5f;
        auto& trigger = Make<SphereCollider>("trigger", {30, 0, 10});
        trigger.radius = 1.0f;
        trigger.isTrigger = true;
        auto& sideways = Make<CapsuleCollider>("sidewaysCapsule", {40, 0, 10});
        sideways.direction = 0; // along x: 3 long, so its ends are at x = 38.5 and 41.5
        sideways.height = 3.0f;
        sideways.radius = 0.5f;
    }
};

struct RayCase {
    const char* label;
    Vector3 origin;
    Vector3 direction;
    float maxDistance;
    int layerMask;
    QueryTriggerInteraction triggers;
    const char* expected; // nullptr: no hit
    float distance;
    Vector3 normal;
};

TEST_F(RaycastTest, HitsAndMissesByShapeLayerAndDistance) {
    const float s = std::sqrt(0.5f);
    const int all = Physics::AllLayers;
    const int characters = LayerMask::GetMask({"Character"});
    const auto global = QueryTriggerInteraction::UseGlobal;
    const std::vector<RayCase> cases = {
        {"sphere front", {0, 0, 0}, {0, 0, 1}, Physics::Infinity, all, global, "sphere", 9.0f, {0, 0, -1}},
        {"direction need not be unit", {0, 0, 0}, {0, 0, 7}, Physics::Infinity, all, global, "sphere", 9.0f, {0, 0, -1}},
        {"sphere just in reach", {0, 0, 0}, {0, 0, 1}, 9.0f, all, global, "sphere", 9.0f, {0, 0, -1}},
        {"sphere out of reach", {0, 0, 0}, {0, 0, 1}, 8.9f, all, global, nullptr, 0, {}},
        {"sphere masked out", {0, 0, 0}, {0, 0, 1}, Physics::Infinity, characters, global, nullptr, 0, {}},
        {"capsule side", {5, 0, 0}, {0, 0, 1}, Physics::Infinity, all, global, "capsule", 9.5f, {0, 0, -1}},
        {"capsule cap from above", {5, 10, 10}, {0, -1, 0}, Physics::Infinity, all, global, "capsule", 8.0f, {0, 1, 0}},
        {"capsule in the Character mask", {5, 0, 0}, {0, 0, 1}, Physics::Infinity, characters, global, "capsule", 9.5f, {0, 0, -1}},
        {"capsule laid along x, end cap", {30, 0, 10}, {1, 0, 0}, Physics::Infinity, all, QueryTriggerInteraction::Ignore,
         "sidewaysCapsule", 8.5f, {-1, 0, 0}},
        {"box face", {-5, 0, 0}, {0, 0, 1}, Physics::Infinity, all, global, "box", 9.0f, {0, 0, -1}},
        {"box top", {-5, 5, 10}, {0, -1, 0}, Physics::Infinity, all, global, "box", 4.0f, {0, 1, 0}},
        {"box missed beside it", {-3.9f, 0, 0}, {0, 0, 1}, Physics::Infinity, all, global, nullptr, 0, {}},
        // Turned 45 degrees about y, the face met from x = 10.5 is sqrt(2) - 0.5 before the centre.
        {"turned box", {10.5f, 0, 0}, {0, 0, 1}, Physics::Infinity, all, global, "turnedBox", 10.0f - (std::sqrt(2.0f) - 0.5f), {s, 0, -s}},
        {"lossy scale grows the sphere", {20, 0, 0}, {0, 0, 1}, Physics::Infinity, all, global, "scaled", 9.0f, {0, 0, -1}},
        {"trigger seen by default", {30, 0, 0}, {0, 0, 1}, Physics::Infinity, all, global, "trigger", 9.0f, {0, 0, -1}},
        {"trigger ignored on request", {30, 0, 0}, {0, 0, 1}, Physics::Infinity, all, QueryTriggerInteraction::Ignore, nullptr, 0, {}},
        {"origin inside a sphere", {0, 0, 10}, {0, 0, 1}, Physics::Infinity, all, global, nullptr, 0, {}},
        {"zero direction", {0, 0, 0}, {0, 0, 0}, Physics::Infinity, all, global, nullptr, 0, {}},
        {"negative distance", {0, 0, 0}, {0, 0, 1}, -1.0f, all, global, nullptr, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        RaycastHit hit;
        bool found = Physics::Raycast(c.origin, c.direction, hit, c.maxDistance, c.layerMask, c.triggers);
        EXPECT_EQ(found, Physics::Raycast(c.origin, c.direction, c.maxDistance, c.layerMask, c.triggers));
        if (c.expected == nullptr) {
            EXPECT_FALSE(found);
            continue;
        }
        ASSERT_TRUE(found);
        ASSERT_TRUE(hit.collider);
        EXPECT_EQ(hit.collider->gameObject().name, c.expected);
        EXPECT_EQ(hit.transform, &hit.collider->transform());
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        Vector3 dir = c.direction.Normalized();
        EXPECT_NEAR(Vector3::Distance(hit.point, c.origin + dir * c.distance), 0.0f, 1e-3f);
        EXPECT_NEAR(Vector3::Distance(hit.normal, c.normal), 0.0f, 1e-3f);
    }
}

TEST_F(RaycastTest, TriggerQueriesFollowTheGlobalSetting) {
    Physics::SetQueriesHitTriggers(false);
    EXPECT_FALSE(Physics::Raycast({30, 0, 0}, {0, 0, 1}));
    EXPECT_TRUE(Physics::Raycast({30, 0, 0}, {0, 0, 1}, Physics::Infinity, Physics::AllLayers, QueryTriggerInteraction::Collide));
    Physics::SetQueriesHitTriggers(true);
    EXPECT_TRUE(Physics::Raycast({30, 0, 0}, {0, 0, 1}));
}

TEST_F(RaycastTest, RaycastAllSortsByDistanceAndHonoursTheMask) {
    auto hits = Physics::RaycastAll({-20, 0, 10}, {1, 0, 0});
    std::vector<std::string> names;
    for (auto& h : hits) names.push_back(h.collider->gameObject().name);
    EXPECT_EQ(names, (std::vector<std::string>{"box", "sphere", "capsule", "turnedBox", "scaled", "trigger", "sidewaysCapsule"}));
    for (std::size_t i = 1; i < hits.size(); ++i) EXPECT_LE(hits[i - 1].distance, hits[i].distance);

    auto characters = Physics::RaycastAll({-20, 0, 10}, {1, 0, 0}, 100.0f, LayerMask::GetMask({"Character"}));
    ASSERT_EQ(characters.size(), 1u);
    EXPECT_EQ(characters[0].collider->gameObject().name, "capsule");
    EXPECT_EQ(Physics::RaycastAll({-20, 0, 10}, {1, 0, 0}, 15.0f).size(), 1u); // only the box (at 14) is within 15
}

TEST_F(RaycastTest, OverlapSphereListsInCreationOrderAndSkipsDisabledAndInactive) {
    auto names = [](const std::vector<Collider*>& cs) {
        std::vector<std::string> out;
        for (auto* c : cs) out.push_back(c->gameObject().name);
        return out;
    };
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 10}, 11.0f)),
              (std::vector<std::string>{"sphere", "capsule", "box", "turnedBox"}));
    // The box's near face is at x = -4: a probe reaching x = -4.1 touches it, one reaching -3.9 does not.
    EXPECT_EQ(names(Physics::OverlapSphere({-2, 0, 10}, 2.1f)), (std::vector<std::string>{"sphere", "box"}));
    EXPECT_EQ(names(Physics::OverlapSphere({-2, 0, 10}, 1.9f)), (std::vector<std::string>{"sphere"}));
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 10}, 11.0f, LayerMask::GetMask({"Character"}))),
              (std::vector<std::string>{"capsule"}));

    FindObjectOfType<CapsuleCollider>()->SetEnabled(false);
    GameObject* box = nullptr;
    for (auto* c : FindObjectsOfType<BoxCollider>())
        if (c->gameObject().name == "box") box = &c->gameObject();
    box->SetActive(false);
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 10}, 11.0f)), (std::vector<std::string>{"sphere", "turnedBox"}));
    box->SetActive(true);
    // Re-enabled, it takes its creation place again, not the end of the list.
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 10}, 11.0f)), (std::vector<std::string>{"sphere", "box", "turnedBox"}));
}

TEST(LayerMaskTest, NamesAndMasks) {
    LayerMask::SetLayerName(9, "Projectile");
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Projectile"), 9);
    EXPECT_EQ(LayerMask::NameToLayer("NoSuchLayer"), -1);
    EXPECT_EQ(LayerMask::LayerToName(9), "Projectile");
    EXPECT_EQ(LayerMask::GetMask({"Default", "Projectile", "NoSuchLayer"}), (1 << 0) | (1 << 9));
    EXPECT_EQ(LayerMask::GetMask(std::vector<std::string>{"UI"}), 1 << 5);
    EXPECT_TRUE(LayerMask::Contains(-1, 31));
    EXPECT_FALSE(LayerMask::Contains(-1, 32));
    EXPECT_FALSE(LayerMask::Contains(1 << 9, 8));
    LayerMask::SetLayerName(40, "Nowhere");
    EXPECT_EQ(LayerMask::NameToLayer("Nowhere"), -1);
}

} // namespace
