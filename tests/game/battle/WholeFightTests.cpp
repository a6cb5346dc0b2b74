#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "tests/game/battle/BattleFixture.h"

namespace {

using Quellor::Game::CharacterBase;
using Quellor::Game::CharacterCombatController;
using Quellor::Game::Stat;

// Stands in for the model's hit event: the hit lands as the swing starts.
class SwingHitController : public CharacterCombatController {
public:
    Engine::Task<void> AttackAsync(Engine::CancellationToken token) override {
        isAttacking = true;
        OnAttackTriggered();
        co_await CharacterCombatController::AttackAsync(token);
    }
};

class WholeFightTests : public GameTests::BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        Engine::Prefabs::Register("Swinger", [](Engine::Transform* parent) -> Engine::GameObject& {
            Engine::GameObject& object = Engine::GameObject::Create("Swinger", parent);
            object.AddComponent<Engine::NavMeshAgent>();
            object.AddComponent<SwingHitController>();
            object.AddComponent<CharacterBase>();
            return object;
        });
    }

    // One fight of `perSide` against `perSide`; the log holds every hit as frame:name:health.
    std::vector<std::string> Fight(int perSide, std::uint64_t seed) {
        Engine::Random::InitState(seed);
        auto stats = BasicStats(120);
        for (Stat& s : stats) {
            if (s.Id == "critical_damage_chance") s.InitialValue = 30;
            if (s.Id == "attack_speed") s.InitialValue = 1.5f;
        }
        auto& data = Definition("swinger", stats);
        data.characterPrefab = "Swinger";
        std::vector<std::string> log;
        auto watch = [&](CharacterBase& c, const std::string& name) {
            c.OnCharacterTakeDamage.Subscribe(c, [&log, name](CharacterBase& hit) {
                log.push_back(std::to_string(Engine::Time::frameCount()) + ":" + name + ":" +
                              std::to_string(hit.CurrentHealth));
            });
        };
        for (int i = 0; i < perSide; ++i) {
            CharacterBase& hero = Hero(data, 1, {-(i % 4) - 1, 0, i / 4});
            hero.transform().SetPosition({-2.0f - static_cast<float>(i % 4), 0, static_cast<float>(i / 4) * 1.5f});
            watch(hero, "h" + std::to_string(i));
            CharacterBase& foe = Enemy(data, {(i % 4) + 1, 0, i / 4});
            foe.transform().SetPosition({2.0f + static_cast<float>(i % 4), 0, static_cast<float>(i / 4) * 1.5f});
            watch(foe, "e" + std::to_string(i));
        }
        combat->StartCombat();
        EXPECT_TRUE(RunUntil([&] { return !combat->combatResults.empty(); }, 60 * 120));
        return log;
    }
};

TEST_F(WholeFightTests, AFightPlaysToTheFallOfOneSideTheSameWayForTheSameSeed) {
    const std::vector<std::string> first = Fight(4, 42);
    ASSERT_EQ(combat->combatResults.size(), 1u);
    EXPECT_FALSE(combat->isCombat);
    EXPECT_GT(first.size(), 8u);
    const bool won = combat->combatResults.back().hasWin;
    const auto& losers = won ? enemies->LiveCharacters() : roster->LiveCharacters();
    for (CharacterBase* c : losers) EXPECT_TRUE(c->IsDead());

    TearDown();
    SetUp();
    const std::vector<std::string> second = Fight(4, 42);
    EXPECT_EQ(first, second);
}

} // namespace
