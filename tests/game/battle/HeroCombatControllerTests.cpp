#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/battle/ArcherCombatController.h"
#include "game/battle/CultistCombatController.h"
#include "game/battle/ParabolicProjectile.h"
#include "game/battle/Projectile.h"
#include "game/battle/ThunderMonkCombatController.h"
#include "tests/game/battle/BattleFixture.h"

namespace {

using Quellor::Game::ArcherCombatController;
using Quellor::Game::CharacterBase;
using Quellor::Game::CultistCombatController;
using Quellor::Game::Stat;
using Quellor::Game::ThunderMonkCombatController;

template <class Controller>
void RegisterHero(const std::string& name) {
    Engine::Prefabs::Register(name, [name](Engine::Transform* parent) -> Engine::GameObject& {
        Engine::GameObject& object = Engine::GameObject::Create(name, parent);
        object.AddComponent<Engine::NavMeshAgent>();
        object.AddComponent<Controller>();
        object.AddComponent<CharacterBase>();
        return object;
    });
}

class HeroCombatControllerTests : public GameTests::BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        RegisterHero<ArcherCombatController>("TestArcher");
        RegisterHero<CultistCombatController>("TestCultist");
        RegisterHero<ThunderMonkCombatController>("TestMonk");
        arrow = Engine::Prefabs::Register("TestArrow", [](Engine::Transform* parent) -> Engine::GameObject& {
            Engine::GameObject& object = Engine::GameObject::Create("TestArrow", parent);
            object.AddComponent<Quellor::Game::Projectile>();
            return object;
        });
        arc = Engine::Prefabs::Register("TestArc", [](Engine::Transform* parent) -> Engine::GameObject& {
            Engine::GameObject& object = Engine::GameObject::Create("TestArc", parent);
            object.AddComponent<Quellor::Game::ParabolicProjectile>();
            return object;
        });
    }

    Quellor::Game::CharacterData& Kind(const std::string& prefab, float attackSpeed) {
        auto stats = BasicStats(100);
        for (Stat& s : stats) {
            if (s.Id == "attack_speed") s.InitialValue = attackSpeed;
            if (s.Id == "range") s.InitialValue = 6;
        }
        auto& data = Definition(prefab, stats);
        data.characterPrefab = prefab;
        return data;
    }

    // Starts the fight and swings the first attack at the nearest foe.
    template <class Controller>
    Controller& Swing(CharacterBase& hero) {
        combat->StartCombat();
        StepSeconds(2.05);
        auto* brain = dynamic_cast<Controller*>(hero.CombatController());
        EXPECT_NE(brain, nullptr);
        EXPECT_TRUE(RunUntil([&] { return brain->isAttacking; }, 10));
        return *brain;
    }

    std::vector<Quellor::Game::Projectile*> Flying() const {
        std::vector<Quellor::Game::Projectile*> out;
        for (auto* p : Engine::FindObjectsOfType<Quellor::Game::Projectile>())
            if (p->IsFlying()) out.push_back(p);
        return out;
    }

    Engine::PrefabRef arrow;
    Engine::PrefabRef arc;
};

TEST_F(HeroCombatControllerTests, FlightTimeFollowsTheCooldown) {
    struct Case {
        const char* prefab;
        float attackSpeed, flight;
    };
    for (const Case& c : std::vector<Case>{{"TestArcher", 1, 0.2f}, {"TestArcher", 5, 0.04f}, {"TestCultist", 1, 0.3f},
                                           {"TestCultist", 5, 0.06f}}) {
        TearDown();
        SetUp();
        CharacterBase& hero = Hero(Kind(c.prefab, c.attackSpeed));
        Enemy(Definition("foe", BasicStats(100)));
        hero.transform().SetPosition({0, 0, 0});
        if (auto* archer = dynamic_cast<ArcherCombatController*>(hero.CombatController())) archer->arrowPrefab = arrow;
        if (auto* cultist = dynamic_cast<CultistCombatController*>(hero.CombatController()))
            cultist->projectilePrefab = arc;
        combat->StartCombat();
        StepSeconds(2.05);
        ASSERT_TRUE(RunUntil([&] { return hero.CombatController()->isAttacking; }, 10)) << c.prefab;
        hero.CombatController()->OnAttackTriggered();
        auto flying = Flying();
        ASSERT_EQ(flying.size(), 1u) << c.prefab;
        EXPECT_FLOAT_EQ(flying[0]->duration, c.flight) << c.prefab << " " << c.attackSpeed;
        if (auto* parabolic = dynamic_cast<Quellor::Game::ParabolicProjectile*>(flying[0])) {
            EXPECT_FLOAT_EQ(parabolic->height, 2.0f);
        }
    }
}

TEST_F(HeroCombatControllerTests, TheArrowHitsWhoeverIsTheTargetWhenItLands) {
    CharacterBase& hero = Hero(Kind("TestArcher", 0.2f)); // 5 s swing, 1 s flight
    CharacterBase& first = Enemy(Definition("a", BasicStats(100)), {1, 0, 0});
    CharacterBase& second = Enemy(Definition("b", BasicStats(100)), {2, 0, 0});
    first.transform().SetPosition({2, 0, 0});
    second.transform().SetPosition({3, 0, 0});
    auto& archer = Swing<ArcherCombatController>(hero);
    archer.arrowPrefab = arrow;
    ASSERT_EQ(archer.Target(), &first);

    archer.OnAttackTriggered();
    archer.SetTarget(&second);
    StepSeconds(1.1);
    EXPECT_FLOAT_EQ(first.CurrentHealth, 100);
    EXPECT_FLOAT_EQ(second.CurrentHealth, 90);

    // A target that died in flight takes nothing more, and the arrow still goes home.
    archer.isAttacking = true;
    archer.OnAttackTriggered();
    second.CurrentHealth = 0;
    StepSeconds(1.1);
    EXPECT_FLOAT_EQ(second.CurrentHealth, 0);
    EXPECT_TRUE(Flying().empty());
}

TEST_F(HeroCombatControllerTests, TheMonkDrawsEveryLivingOpponentAndHeadsForIt) {
    Engine::Random::InitState(11);
    CharacterBase& monk = Hero(Kind("TestMonk", 1));
    std::vector<CharacterBase*> foes;
    for (int i = 0; i < 3; ++i) {
        CharacterBase& foe = Enemy(Definition("f" + std::to_string(i), BasicStats(100)), {i + 1, 0, 0});
        foe.transform().SetPosition({static_cast<float>(3 + 2 * i), 0, 4});
        foe.StatsInitWhileComabat();
        foes.push_back(&foe);
    }
    combat->StartCombat();
    StepSeconds(2.05);
    auto& brain = *dynamic_cast<ThunderMonkCombatController*>(monk.CombatController());
    std::map<CharacterBase*, int> picks;
    for (int i = 0; i < 900; ++i) {
        brain.lastTargetUpdateTime = -1;
        brain.SelectTarget();
        ++picks[brain.Target()];
        ASSERT_NE(brain.Target(), nullptr);
        const Engine::Vector3 goal = brain.NavMeshAgent()->destination();
        EXPECT_FLOAT_EQ(goal.x, brain.Target()->transform().position().x);
    }
    for (CharacterBase* foe : foes) EXPECT_NEAR(picks[foe], 300, 60);

    foes[1]->CurrentHealth = 0;
    for (int i = 0; i < 50; ++i) {
        brain.lastTargetUpdateTime = -1;
        brain.SelectTarget();
        EXPECT_NE(brain.Target(), foes[1]);
    }
}

} // namespace
