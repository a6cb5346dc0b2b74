#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/game/battle/abilities/AbilityFixture.h"

namespace {

using Quellor::Game::AbilityKind;
using Quellor::Game::AnimationAbility;
using Quellor::Game::CharacterBase;
using Quellor::Game::Stat;

// Counts its casts and the hit moments it reached; can be told to fail.
class CountingAbility : public AbilityKind<CountingAbility, AnimationAbility> {
public:
    int* casts = nullptr;
    int* hits = nullptr;
    bool fail = false;

    const char* TypeName() const override { return "CountingAbility"; }
    bool CanUse(CharacterBase&) override { return true; }
    Engine::Task<void> Activate(CharacterBase& caster, Engine::CancellationToken token) override {
        if (caster.IsDead() || token.IsCancellationRequested()) co_return;
        ++*casts;
        try {
            if (fail) throw std::runtime_error("broken on purpose");
            ListenAttackEvent(caster);
            co_await PlayAbilityAnimationAndWait(caster, token);
        } catch (const Engine::OperationCanceledException&) {
        } catch (const std::exception& error) {
            LogActivationError("Error activating CountingAbility: ", error);
        }
    }

protected:
    void OnAttackEventReceived() override { ++*hits; }
};

class AbilityCastTests : public GameTests::AbilityFixture {
protected:
    std::vector<Stat> CasterStats() {
        auto stats = BasicStats(5000);
        for (Stat& s : stats)
            if (s.Id == "mana_regen") s.InitialValue = 50;
        return stats;
    }
};

TEST_F(AbilityCastTests, AFullManaBarCastsTheCopyAndItsHitMomentLandsOncePerCast) {
    int casts = 0, hits = 0;
    auto& asset = Asset<CountingAbility>("counting");
    asset.IsActive = true;
    asset.casts = &casts;
    asset.hits = &hits;
    auto& data = AbilityDefinition("caster", CasterStats(), &asset);
    CharacterBase& hero = Hero(data, 1, {-1, 0, 0});
    Enemy(Definition("dummy", BasicStats(5000)), {1, 0, 0});
    ASSERT_NE(hero.ActiveAbility(), nullptr);
    EXPECT_NE(hero.ActiveAbility(), &asset);
    EXPECT_NE(hero.ActiveAbility()->UniqueAbilityId(), asset.UniqueAbilityId());

    combat->StartCombat();
    StepSeconds(8);
    EXPECT_GE(casts, 2);
    EXPECT_EQ(hits, casts);
    EXPECT_LT(hero.CurrentMana, 100.0f);
}

TEST_F(AbilityCastTests, AFailingCastIsLoggedOnceAndTheCasterFightsOn) {
    int casts = 0, hits = 0;
    auto& asset = Asset<CountingAbility>("counting");
    asset.IsActive = true;
    asset.fail = true;
    asset.casts = &casts;
    asset.hits = &hits;
    Hero(AbilityDefinition("caster", CasterStats(), &asset), 1, {-1, 0, 0});
    Enemy(Definition("dummy", BasicStats(5000)), {1, 0, 0});
    combat->StartCombat();
    StepSeconds(8);
    EXPECT_GE(casts, 2);
    EXPECT_EQ(hits, 0);
    EXPECT_EQ(logs->Count("Error activating CountingAbility: "), casts);
}

TEST_F(AbilityCastTests, AStunCancelsTheCastBeforeItsHitMomentQuietly) {
    int casts = 0, hits = 0;
    auto& asset = Asset<CountingAbility>("counting");
    asset.IsActive = true;
    asset.casts = &casts;
    asset.hits = &hits;
    CharacterBase& hero = Hero(AbilityDefinition("caster", CasterStats(), &asset), 1, {-1, 0, 0});
    Enemy(Definition("dummy", BasicStats(5000)), {1, 0, 0});
    combat->StartCombat();
    ASSERT_TRUE(RunUntil([&] { return casts == 1; }, 60 * 10));
    hero.Stun(0.5f);
    StepFrames(2);
    EXPECT_EQ(hits, 0);
    EXPECT_FALSE(hero.CombatController()->isCastingAbility);
    EXPECT_EQ(logs->Count("Error activating"), 0);
}

TEST_F(AbilityCastTests, CopiesAreClearedWithTheirCharacterAndUnknownPassivesAreSkipped) {
    int casts = 0, hits = 0;
    auto& asset = Asset<CountingAbility>("counting");
    asset.casts = &casts;
    asset.hits = &hits;
    auto& data = AbilityDefinition("caster", CasterStats(), nullptr, {&asset, nullptr});
    CharacterBase& hero = Hero(data, 1, {-1, 0, 0});
    EXPECT_EQ(hero.PassiveAbilities().size(), 1u);
    EXPECT_TRUE(logs->Contains("Null passive ability found in character caster. Please check the character data."));
    Engine::DestroyImmediate(&hero.gameObject());
    StepFrames(1);
}

} // namespace
