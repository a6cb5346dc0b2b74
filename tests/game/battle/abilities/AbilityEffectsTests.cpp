// The shared effect chores: a timed burst lives for its particle cycle and is then handed back,
// whether or not a pool service is running.
#include <memory>

#include <gtest/gtest.h>

#include "BaseScripts/Runtime/PoolService/IPoolService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "BaseScripts/Runtime/TovaneSettings.h"
#include "engine/core/GameObject.h"
#include "game/battle/abilities/AbilityEffects.h"
#include "game/battle/abilities/TriggerAbilityPrefabs.h"
#include "tests/game/battle/BattleFixture.h"

namespace {

using Quellor::Game::AbilityEffects;
using Quellor::Game::TriggerAbilityPrefabs;

class AbilityEffectsTests : public GameTests::BattleFixture {};

TEST_F(AbilityEffectsTests, ATimedBurstLivesForItsCycleThenIsHandedBackWithOrWithoutAPool) {
    TriggerAbilityPrefabs::RegisterPrefabs();
    const Engine::PrefabRef burst = Engine::Prefabs::Find(TriggerAbilityPrefabs::GoldBurstParticle); // 0.8 s cycle
    ASSERT_TRUE(burst);
    for (const bool pooled : {false, true}) {
        SCOPED_TRACE(pooled ? "from the pool" : "a plain copy");
        if (pooled) {
            Engine::GameObject& services = Engine::GameObject::Create("Services");
            services.AddComponent<Tovane::BaseServices::TovaneServices>().settings =
                std::make_shared<Tovane::BaseServices::TovaneSettings>();
            StepFrames(1);
            ASSERT_NE(Tovane::BaseServices::TovaneServices::PoolService(), nullptr);
        } else {
            ASSERT_EQ(Tovane::BaseServices::TovaneServices::PoolService(), nullptr);
        }
        const Engine::Handle<Engine::GameObject> spawned = AbilityEffects::SpawnTimed(burst, {1.0f, 0.0f, 2.0f});
        ASSERT_TRUE(spawned);
        EXPECT_EQ(spawned->transform().position(), Engine::Vector3(1.0f, 0.0f, 2.0f));
        StepSeconds(0.6);
        ASSERT_TRUE(spawned);
        EXPECT_TRUE(spawned->activeInHierarchy());
        StepSeconds(0.4);
        EXPECT_TRUE(!spawned || !spawned->activeInHierarchy());
    }
    EXPECT_EQ(AbilityEffects::SpawnTimed(nullptr, {}), nullptr);
}

} // namespace
