/*
 * Checks an ability that channels over the length of its animation, striking its target a set
 * number of times while a beam joins the two. SetUpChannel builds the caster and the target, Cast
 * starts the ability and notes the starting time and health, and Watch then steps the frames and
 * turns drops in health into hit times. A test that casts must call them in that order, because
 * Cast and Watch work on the pointers and readings left by the step before. The last test needs
 * none of this and loads the ability from JSON to see which values are refused.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/json/Json.h"
#include "game/battle/abilities/ChanellingMagicAttackAbility.h"
#include "game/battle/abilities/LineRendererProjectile.h"
#include "game/battle/abilities/StrikeAbilityPrefabs.h"
#include "game/content/ConfigDatabase.h"
#include "engine/json/AssetReader.h"
#include "tests/game/battle/abilities/AbilityFixture.h"

namespace {

using Quellor::Game::CharacterBase;
using Quellor::Game::ChanellingMagicAttackAbility;
using Quellor::Game::LineRendererProjectile;

class ChanellingMagicAttackAbilityTests : public GameTests::AbilityFixture {
protected:
    // A caster aimed at a still target (10 physical damage a hit, no armor), the fight flagged as
    // running but nobody's combat tick moving, so only the channel deals damage.
    void SetUpChannel(float targetHealth, int damageCount = 4, float animationSeconds = 2.0f) {
        auto& asset = Asset<ChanellingMagicAttackAbility>("channel");
        asset.IsActive = true;
        Quellor::Game::StrikeAbilityPrefabs::RegisterPrefabs();
        // The prefabs have to be registered before this lookup by name can find the beam.
        asset.lineRendererProjectile = Engine::Prefabs::Find(Quellor::Game::StrikeAbilityPrefabs::DarkChannelBeam);
        asset.damageCount = damageCount;
        caster = &Hero(AbilityDefinition("caster", BasicStats(5000), &asset), 1, {-1, 0, 0});
        target = &Enemy(Definition("target", BasicStats(targetHealth)), {1, 0, 0});
        // The duration belongs to the spawned hero's own controller, so it can only be set after
        // Hero. Divided by the number of hits it gives the channel's rhythm: 2.0 s over 4 hits is
        // one every 0.5 s.
        caster->CombatController()->animationController->AnimDurations().abilityAnimationDuration = animationSeconds;
        caster->CombatController()->SetTarget(target);
        SetFight(true);
        target->StatsInitWhileComabat();
    }

    Engine::Task<void> Cast() {
        // Both readings are taken before Activate, which already does its first work, such as
        // creating the beam, before it returns.
        start = Engine::Time::unscaledTime();
        lastHealth = target->CurrentHealth;
        return caster->ActiveAbility()->Activate(*caster, source.Token());
    }

    // Steps frame by frame for `seconds`, recording when the target lost health.
    void Watch(double seconds) {
        // Adding 0.5 rounds to the nearest frame, so a product that falls just short of a whole
        // number does not lose one: 2.2 s gives 132 frames.
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i) {
            StepFrames(1);
            // One entry stands for one frame with a loss, however many hits fell in it. lastHealth
            // carries over between calls, so a test can watch one cast in several stretches.
            if (target->CurrentHealth < lastHealth) hitTimes.push_back(Engine::Time::unscaledTime() - start);
            lastHealth = target->CurrentHealth;
            beamSeen.push_back(!Beams().empty());
        }
    }

    static std::vector<LineRendererProjectile*> Beams() {
        return Engine::FindObjectsOfType<LineRendererProjectile>();
    }

    CharacterBase* caster = nullptr;
    CharacterBase* target = nullptr;
    Engine::CancellationTokenSource source;
    float start = 0.0f;
    float lastHealth = 0.0f;
    std::vector<float> hitTimes;
    std::vector<bool> beamSeen;
};

constexpr float Frame = 1.0f / 60.0f;

TEST_F(ChanellingMagicAttackAbilityTests, FourStepsOverTwoSecondsHitEveryHalfSecondAndTheBeamSharesTheInterval) {
    SetUpChannel(1000);
    Engine::Task<void> cast = Cast();
    const std::vector<LineRendererProjectile*> beams = Beams();
    ASSERT_EQ(beams.size(), 1u);
    EXPECT_FLOAT_EQ(beams[0]->interval, 0.5f);
    // The last hit is due at 2.0 s; the extra 0.2 s lets the cast finish and the beam go.
    Watch(2.2);
    ASSERT_EQ(hitTimes.size(), 4u);
    // The hits are due at 0.5, 1.0, 1.5 and 2.0 s, with a tolerance of 1.5 frames, or 0.025 s.
    for (std::size_t i = 0; i < hitTimes.size(); ++i) EXPECT_NEAR(hitTimes[i], 0.5f * static_cast<float>(i + 1), Frame * 1.5f) << i;
    EXPECT_FLOAT_EQ(target->CurrentHealth, 960.0f);
    EXPECT_TRUE(cast.IsCompleted());
    EXPECT_TRUE(Beams().empty());
}

TEST_F(ChanellingMagicAttackAbilityTests, TheBeamGrowsToAboveTheTargetAndShowsItsHitGlowOnceItArrives) {
    SetUpChannel(1000);
    Engine::Task<void> cast = Cast();
    LineRendererProjectile* beam = Beams().front();
    // With an interval of 0.5 s the beam is still growing at 0.25 s, and has arrived by 0.6 s
    // after the next step.
    StepSeconds(0.25);
    EXPECT_FALSE(beam->hitParticleInstance);
    StepSeconds(0.35);
    ASSERT_TRUE(beam->lineRenderer);
    const Engine::Vector3 end = beam->lineRenderer->GetPosition(1);
    const Engine::Vector3 above = target->transform().position() + Engine::Vector3::Up() * 1.75f;
    EXPECT_NEAR(Engine::Vector3::Distance(end, above), 0.0f, 1e-3f);
    ASSERT_TRUE(beam->hitParticleInstance);
    // A handle of its own is needed because the beam is destroyed by the cancel, so its member
    // can't be read afterwards. The handle turns false once the glow is gone.
    Engine::Handle<Engine::GameObject> glow = beam->hitParticleInstance;
    source.Cancel();
    StepFrames(2);
    EXPECT_FALSE(glow) << "the hit glow goes with the beam";
}

TEST_F(ChanellingMagicAttackAbilityTests, ATargetKilledByTheSecondHitEndsTheChannelAtOnce) {
    // With 15 health the first hit of 10 leaves 5 and the second kills, two hits before the
    // channel would run out.
    SetUpChannel(15);
    Engine::Task<void> cast = Cast();
    Watch(1.0 + 2 * Frame);
    ASSERT_EQ(hitTimes.size(), 2u);
    EXPECT_TRUE(target->IsDead());
    EXPECT_TRUE(cast.IsCompleted());
    EXPECT_TRUE(Beams().empty());
}

TEST_F(ChanellingMagicAttackAbilityTests, ATargetKilledElsewhereDuringAWaitEndsTheChannelWhenThatWaitIsOver) {
    SetUpChannel(1000);
    Engine::Task<void> cast = Cast();
    Watch(1.2);
    ASSERT_EQ(hitTimes.size(), 2u);
    target->CurrentHealth = 0.0f;
    // Lowering the reading along with the health keeps Watch from recording this forced death as a
    // hit.
    lastHealth = 0.0f;
    // This reaches 1.4 s, still inside the wait that ends at 1.5 s; the next stretch reaches 1.6 s
    // and passes it.
    Watch(0.2);
    EXPECT_FALSE(cast.IsCompleted());
    EXPECT_FALSE(Beams().empty());
    Watch(0.2);
    EXPECT_TRUE(cast.IsCompleted());
    EXPECT_TRUE(Beams().empty());
    EXPECT_EQ(hitTimes.size(), 2u);
}

TEST_F(ChanellingMagicAttackAbilityTests, ACancelledChannelKeepsItsDamageAndClearsTheBeamAtOnceWithoutALog) {
    SetUpChannel(1000);
    Engine::Task<void> cast = Cast();
    Watch(0.6);
    ASSERT_EQ(hitTimes.size(), 1u);
    source.Cancel();
    StepFrames(2);
    EXPECT_TRUE(cast.IsCompleted());
    EXPECT_FALSE(cast.IsFaulted());
    EXPECT_TRUE(Beams().empty());
    // Two more seconds cover the moments at 1.0, 1.5 and 2.0 s when the remaining hits would have
    // fallen.
    Watch(2.0);
    EXPECT_EQ(hitTimes.size(), 1u);
    EXPECT_FLOAT_EQ(target->CurrentHealth, 990.0f);
    EXPECT_EQ(logs->Count("Error activating"), 0);
}

TEST_F(ChanellingMagicAttackAbilityTests, ItIsCastOnlyAtATargetInRange) {
    SetUpChannel(1000);
    SetFight(false);
    auto* controller = caster->CombatController();
    EXPECT_TRUE(caster->ActiveAbility()->CanUse(*caster));
    controller->SetTarget(nullptr);
    EXPECT_FALSE(caster->ActiveAbility()->CanUse(*caster));
    target->transform().SetPosition({8.0f, 0.0f, 0.0f});
    controller->SetTarget(target);
    EXPECT_FALSE(caster->ActiveAbility()->CanUse(*caster));
}

TEST_F(ChanellingMagicAttackAbilityTests, LoadingRefusesStepCountsBelowOneAndUnknownBeams) {
    struct Case {
        const char* damageCount;
        const char* beam;
        bool loads;
    };
    const Case cases[] = {{"4", "dark_channel_beam", true},
                          {"1", "dark_channel_beam", true},
                          {"0", "dark_channel_beam", false},
                          {"-2", "dark_channel_beam", false},
                          {"4", "no_such_beam", false}};
    Quellor::Game::ConfigDatabase database;
    for (const Case& c : cases) {
        // The count is spliced in bare so that it parses as a number, while the beam's name gets
        // quotes.
        const std::string text = std::string(R"({"type": "ChanellingMagicAttackAbility", "AbilityId": "x", "IsActive": true,
            "damageCount": )") + c.damageCount + R"(, "lineRendererProjectile": ")" + c.beam + "\"}";
        const Engine::Json json = Engine::Json::parse(text);
        Engine::AssetReader reader(json, "abilities/x.json");
        std::string type;
        reader.Required("type", type);
        ChanellingMagicAttackAbility ability;
        if (c.loads) {
            EXPECT_NO_THROW(ability.Load(reader, database)) << text;
            EXPECT_EQ(ability.damageCount, std::stoi(c.damageCount));
        } else {
            EXPECT_THROW(ability.Load(reader, database), Engine::AssetError) << text;
        }
    }
}

} // namespace
