#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BaseScripts/Runtime/PoolService/IPoolService.h"
#include "BaseScripts/Runtime/PoolService/IPoolable.h"
#include "BaseScripts/Runtime/PoolService/PoolService.h"
#include "BaseScripts/Runtime/PoolService/PoolServiceSettings.h"
#include "engine/json/Json.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "tests/BaseScripts/Support/BaseServicesFixture.h"

namespace {

using namespace Tovane::BaseServices;
using PoolServices::IPoolable;

class Counted : public Engine::Component, public IPoolable {
public:
    int spawns = 0;
    int despawns = 0;
    void OnSpawn() override { ++spawns; }
    void OnDespawn() override { ++despawns; }
    Engine::GameObject& gameObject() const override { return Component::gameObject(); }
    Engine::Transform& transform() const override { return Component::transform(); }
};

class Unrelated : public Engine::Component {};

class PoolServiceTest : public TestSupport::BaseServicesFixture {
protected:
    Engine::PrefabRef arrow;

    void SetUp() override {
        BaseServicesFixture::SetUp();
        arrow = Engine::Prefabs::Register("Arrow", [](Engine::Transform* parent) -> Engine::GameObject& {
            auto& object = Engine::GameObject::Create("Arrow", parent);
            object.AddComponent<Counted>();
            return object;
        });
    }
    void TearDown() override {
        arrow.reset();
        BaseServicesFixture::TearDown();
    }
    void Start(int capacity = 100, int preload = 5, bool debugLog = true) {
        auto settings = Settings(debugLog);
        settings->poolServiceSettings.defaultPoolCapacity = capacity;
        settings->poolServiceSettings.defaultPoolPreload = preload;
        StartServices(settings);
    }
    PoolServices::IPoolService& Pools() { return *TovaneServices::PoolService(); }
    PoolServices::Pool& ArrowPool() { return *Pools().InitializePool(arrow, 0); }
    static int Spawns(Engine::GameObject* clone) { return clone->GetComponent<Counted>()->spawns; }
    static int Despawns(Engine::GameObject* clone) { return clone->GetComponent<Counted>()->despawns; }
};

TEST_F(PoolServiceTest, TheFirstSpawnPreloadsAndReturnsTheLastCloneMade) {
    Start();
    Engine::GameObject* first = Pools().Spawn(arrow);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, "Arrow 5");
    EXPECT_EQ(ArrowPool().Total(), 5);
    EXPECT_EQ(ArrowPool().Cached(), 4);
    EXPECT_EQ(Spawns(first), 1);
    // Preloaded clones hear nothing until they are spawned.
    for (const auto& cached : ArrowPool().cache) {
        EXPECT_EQ(Spawns(cached.Get()), 0);
        EXPECT_EQ(Despawns(cached.Get()), 0);
        EXPECT_FALSE(cached->activeSelf());
    }
    for (int i = 0; i < 4; ++i) Pools().Spawn(arrow);
    EXPECT_EQ(Pools().Spawn(arrow)->name, "Arrow 6");
    EXPECT_EQ(ArrowPool().PoolParent()->gameObject().name, "Arrow Pool");
    EXPECT_EQ(ArrowPool().PoolParent()->parent()->gameObject().name, "Pools");
}

TEST_F(PoolServiceTest, CapacityLimitsTheClonesAndTheLastReturnedIsReusedFirst) {
    Start(2, 0);
    auto* a = Pools().Spawn(arrow);
    auto* b = Pools().Spawn(arrow);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(Pools().Spawn(arrow), nullptr);
    Pools().Despawn(a);
    EXPECT_EQ(Despawns(a), 1);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(Pools().Spawn(arrow), a);
    EXPECT_TRUE(a->activeSelf());

    Pools().Despawn(a);
    Pools().Despawn(b);
    EXPECT_EQ(Pools().Spawn(arrow), b);
    EXPECT_EQ(Pools().Spawn(arrow), a);
}

TEST_F(PoolServiceTest, ZeroOrNegativeCapacityNeverLimits) {
    Start();
    for (int capacity : {0, -3}) {
        auto other = Engine::Prefabs::Register("Bolt" + std::to_string(capacity), [](Engine::Transform* parent) -> Engine::GameObject& {
            return Engine::GameObject::Create("Bolt", parent);
        });
        Pools().InitializePool(other, 0, capacity);
        for (int i = 0; i < 150; ++i) ASSERT_NE(Pools().Spawn(other), nullptr) << capacity << " " << i;
    }
}

TEST_F(PoolServiceTest, AnExistingPoolKeepsItsCapacityAndDefinedPoolsExistWhenReady) {
    auto settings = Settings();
    settings->poolServiceSettings.poolInitializeData = {{arrow, 3, 10}};
    StartServices(settings);
    auto& pool = ArrowPool();
    EXPECT_EQ(pool.Cached(), 3);
    EXPECT_EQ(pool.Capacity, 10);
    EXPECT_EQ(Pools().InitializePool(arrow, 50, 1), &pool);
    EXPECT_EQ(pool.Capacity, 10);
    EXPECT_EQ(pool.Total(), 3);
    int made = 0;
    while (Pools().Spawn(arrow) != nullptr) ++made;
    EXPECT_EQ(made, 10);
}

TEST_F(PoolServiceTest, ADelayedReturnRunsInGameTimeAndTheFirstCountdownWins) {
    Start();
    auto* clone = Pools().Spawn(arrow);
    Pools().Despawn(clone, 2.0f);
    Pools().Despawn(clone, 0.5f);
    StepSeconds(1.0);
    EXPECT_TRUE(clone->activeSelf());
    EXPECT_EQ(Despawns(clone), 0);
    StepSeconds(1.1);
    EXPECT_FALSE(clone->activeSelf());
    EXPECT_EQ(Despawns(clone), 1);

    // Frozen time freezes the countdown.
    auto* other = Pools().Spawn(arrow);
    Pools().Despawn(other, 0.2f);
    Engine::Time::SetTimeScale(0);
    StepFrames(60);
    EXPECT_TRUE(other->activeSelf());
    Engine::Time::SetTimeScale(1);
    StepSeconds(0.3);
    EXPECT_FALSE(other->activeSelf());
}

TEST_F(PoolServiceTest, AnImmediateReturnOrANewSpawnCancelsAPendingDelayedReturn) {
    Start(100, 1);
    auto* clone = Pools().Spawn(arrow);
    Pools().Despawn(clone, 1.0f);
    Pools().Despawn(clone);
    EXPECT_EQ(Despawns(clone), 1);
    EXPECT_TRUE(ArrowPool().delayedDestructions.empty());

    // Reused before the old countdown would have ended: the new use is not cut short.
    EXPECT_EQ(Pools().Spawn(arrow), clone);
    StepSeconds(1.5);
    EXPECT_TRUE(clone->activeSelf());
    EXPECT_EQ(Despawns(clone), 1);
    EXPECT_FALSE(logs->Contains("failed to find pool"));
}

TEST_F(PoolServiceTest, ASecondReturnOfACachedCloneDoesNothing) {
    Start(100, 1);
    auto* clone = Pools().Spawn(arrow);
    Pools().Despawn(clone);
    logs->Clear();
    Pools().Despawn(clone);
    StepFrames(1);
    Engine::Handle<Engine::GameObject> handle(clone);
    ASSERT_TRUE(handle);
    EXPECT_EQ(Despawns(clone), 1);
    EXPECT_EQ(ArrowPool().Cached(), 1);
    EXPECT_TRUE(logs->Contains("Attempting to despawn Arrow 1, but it is already back in its pool"));
    EXPECT_EQ(Pools().Spawn(arrow), clone);
}

TEST_F(PoolServiceTest, AnObjectNoPoolHandedOutIsDestroyedWithAWarningUnderDebugLog) {
    for (bool debugLog : {true, false}) {
        RestartApplication();
        logs->Clear();
        Start(100, 5, debugLog);
        auto& stranger = Engine::GameObject::Create("Stranger");
        Engine::Handle<Engine::GameObject> handle(&stranger);
        Pools().Despawn(&stranger);
        StepFrames(1);
        EXPECT_FALSE(handle);
        EXPECT_EQ(logs->Contains("Attempting to despawn Stranger, but failed to find pool for it! Make sure you created "
                                 "it using PoolService.Spawn!"),
                  debugLog);
        EXPECT_EQ(Pools().Spawn(Engine::PrefabRef()), nullptr);
        EXPECT_EQ(logs->Contains("Attempting to spawn a null prefab"), debugLog);
    }
}

TEST_F(PoolServiceTest, PositionsAreLocalToTheParentForCachedAndNewClones) {
    Start(100, 1);
    auto& holder = Engine::GameObject::Create("Holder");
    holder.transform().SetPosition({10, 0, 0});
    auto* made = Pools().Spawn(arrow, {1, 0, 0}, Engine::Quaternion::Identity(), &holder.transform());
    EXPECT_EQ(made->transform().parent(), &holder.transform());
    EXPECT_FLOAT_EQ(made->transform().localPosition().x, 1);
    EXPECT_FLOAT_EQ(made->transform().position().x, 11);
    Pools().Despawn(made);
    auto* reused = Pools().Spawn(arrow, {1, 0, 0}, Engine::Quaternion::Identity(), &holder.transform());
    EXPECT_EQ(reused, made);
    EXPECT_FLOAT_EQ(reused->transform().position().x, 11);
}

TEST_F(PoolServiceTest, TheComponentFormGivesNullWhenTheCloneLacksTheComponent) {
    Start(100, 1);
    EXPECT_NE(Pools().Spawn<Counted>(arrow), nullptr);
    EXPECT_EQ(Pools().Spawn<Unrelated>(arrow), nullptr);
    auto& pool = ArrowPool();
    EXPECT_EQ(pool.Total(), 2);
    EXPECT_EQ(pool.Cached(), 0);
}

TEST_F(PoolServiceTest, ClonesDestroyedElsewhereStopCountingAgainstTheCapacity) {
    Start(2, 0);
    auto& scene = Engine::GameObject::Create("GameSceneRoot");
    auto* a = Pools().Spawn(arrow, Engine::Vector3::Zero(), Engine::Quaternion::Identity(), &scene.transform());
    auto* b = Pools().Spawn(arrow, Engine::Vector3::Zero(), Engine::Quaternion::Identity(), &scene.transform());
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(Pools().Spawn(arrow), nullptr);
    Engine::Destroy(&scene);
    StepFrames(2);
    auto* c = Pools().Spawn(arrow);
    auto* d = Pools().Spawn(arrow);
    EXPECT_NE(c, nullptr);
    EXPECT_NE(d, nullptr);
    EXPECT_EQ(Pools().Spawn(arrow), nullptr);
    EXPECT_EQ(static_cast<PoolServices::PoolService&>(Pools()).AllLinks.size(), 2u);
}

} // namespace

namespace {

TEST_F(PoolServiceTest, PreloadNeverExceedsCapacity) {
    Start(3, 50);
    ASSERT_NE(Pools().Spawn(arrow), nullptr);
    EXPECT_EQ(ArrowPool().Total(), 3);
}

TEST_F(PoolServiceTest, PoolSizesPastSaneBoundsAreRefusedAtLoad) {
    const struct {
        const char* json;
        const char* error;
    } cases[] = {
        {R"({"defaultPoolPreload": 2147483647})", "Pools.json: defaultPoolPreload: expected an integer from 0 to 10000"},
        {R"({"defaultPoolCapacity": -1})", "Pools.json: defaultPoolCapacity: expected an integer from 0 to 10000"},
        {R"({"poolInitializeData": [{"poolItem": "Arrow", "preload": 20000}]})",
         "Pools.json: poolInitializeData[0].preload: expected an integer from 0 to 10000"},
        {R"({"poolInitializeData": [{"poolItem": "Arrow", "capacity": 1e9}]})",
         "Pools.json: poolInitializeData[0].capacity: expected an integer"},
    };
    for (const auto& c : cases) {
        PoolServices::PoolServiceSettings settings;
        std::string error;
        EXPECT_FALSE(PoolServices::LoadPoolServiceSettings(*Engine::ParseJson(c.json), "Pools.json", settings, error)) << c.json;
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        EXPECT_EQ(settings.defaultPoolPreload, 5) << "a refused asset changes nothing";
    }
    PoolServices::PoolServiceSettings settings;
    std::string error;
    EXPECT_TRUE(PoolServices::LoadPoolServiceSettings(*Engine::ParseJson(R"({"defaultPoolPreload": 10000})"), "Pools.json",
                                                      settings, error))
        << error;
}

} // namespace
