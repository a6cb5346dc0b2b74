/*
 * Checks an ability that leaps towards a randomly chosen living opponent in range and strikes it
 * on landing. Caster builds the hero with its ability, Opponent places foes at exact points, and
 * Leap gives access to the hero's own ability so that a test can call CanUse and Activate
 * directly. While the leap lasts the hero's navigation agent is switched off, and every way a leap
 * can end, by landing, by losing its target or by a stun, has to switch it on again. Only the stun
 * test runs real combat; the others just step frames after Activate.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/json/Json.h"
#include "game/battle/abilities/JumpAndAttackToRandomEnemyAbility.h"
#include "game/content/ConfigDatabase.h"
#include "engine/json/AssetReader.h"
#include "tests/game/battle/abilities/AbilityFixture.h"

namespace {

using Quellor::Game::CharacterBase;
using Quellor::Game::JumpAndAttackToRandomEnemyAbility;

class JumpAndAttackToRandomEnemyAbilityTests : public GameTests::AbilityFixture {
protected:
    // A leaping hero at the origin with 10 physical damage, +5 from its one-star table, facing
    // enemies placed by position; the fight is flagged as running.
    CharacterBase& Caster(float jumpRange = 4.0f, std::vector<Quellor::Game::Stat> stats = BasicStats(5000)) {
        auto& asset = Asset<JumpAndAttackToRandomEnemyAbility>("leap");
        asset.IsActive = true;
        asset.jumpRange = jumpRange;
        // Added to the 10 base damage and multiplied by 1, this makes a strike of 15.
        asset.CharacterStarStatModifiers.push_back({{{"physical_damage", 5.0f, 1.0f}}});
        CharacterBase& hero = Hero(AbilityDefinition("leaper", std::move(stats), &asset), 1, {-1, 0, 0});
        // The hero is spawned on a cell first and then moved, so that the distances in the tests
        // can be read straight from the opponents' coordinates.
        hero.transform().SetPosition({0.0f, 0.0f, 0.0f});
        // The leap takes as long as this animation, so the hero lands one second after the cast
        // starts.
        hero.CombatController()->animationController->AnimDurations().abilityAnimationDuration = 1.0f;
        SetFight(true);
        return hero;
    }

    CharacterBase& Opponent(Engine::Vector3 at, float health = 1000) {
        // The remainder keeps the cell between 1 and 4: a size of 5 gives cell 2. The position set
        // afterwards decides where the opponent really stands.
        CharacterBase& enemy = Enemy(Definition("foe" + std::to_string(definitions.size()), BasicStats(health)),
                                     {1 + static_cast<int>(definitions.size() % 4), 0, 0});
        enemy.transform().SetPosition(at);
        enemy.StatsInitWhileComabat();
        return enemy;
    }

    static JumpAndAttackToRandomEnemyAbility& Leap(CharacterBase& hero) {
        // The cast holds because heroes built by Caster carry this ability.
        return *static_cast<JumpAndAttackToRandomEnemyAbility*>(hero.ActiveAbility());
    }

    Engine::CancellationTokenSource source;
};

TEST_F(JumpAndAttackToRandomEnemyAbilityTests, EachCastPicksUniformlyAmongLivingOpponentsInReachTheEdgeIncluded) {
    CharacterBase& hero = Caster(4.0f);
    CharacterBase& near = Opponent({2.0f, 0.0f, 0.0f});
    CharacterBase& edge = Opponent({0.0f, 0.0f, 4.0f});
    // The distance is the square root of 8, about 2.83, so this one is well within the reach of 4.
    CharacterBase& diagonal = Opponent({-2.0f, 0.0f, -2.0f});
    CharacterBase& far = Opponent({4.5f, 0.0f, 0.0f});
    CharacterBase& dead = Opponent({1.0f, 0.0f, 0.0f});
    dead.CurrentHealth = 0.0f;
    EXPECT_TRUE(Leap(hero).CanUse(hero));

    std::map<CharacterBase*, int> picks;
    for (int i = 0; i < 300; ++i) {
        Engine::CancellationTokenSource cast;
        // A cast moves the hero at once, so without this reset the distances would drift from one
        // round to the next.
        hero.transform().SetPosition({0.0f, 0.0f, 0.0f});
        Engine::Task<void> task = Leap(hero).Activate(hero, cast.Token());
        // The choice is made before Activate returns, so it can be read without stepping a frame.
        ++picks[Leap(hero).selectedCharacter.Get()];
        // Cancelling ends the leap before it lands, so no strike wears down the opponents over 300
        // rounds.
        cast.Cancel();
        StepFrames(1);
        ASSERT_TRUE(task.IsCompleted());
    }
    EXPECT_EQ(picks.count(&far), 0u);
    EXPECT_EQ(picks.count(&dead), 0u);
    // Each of the three should come up about 100 times. The standard deviation is about 8, so the
    // bounds lie more than four deviations away and a fair pick very rarely fails.
    for (CharacterBase* c : {&near, &edge, &diagonal}) {
        EXPECT_GT(picks[c], 65) << c->GetCharacterData()->id;
        EXPECT_LT(picks[c], 135) << c->GetCharacterData()->id;
    }
}

TEST_F(JumpAndAttackToRandomEnemyAbilityTests, TheLeapLandsAtAttackDistanceWhenTheAnimationEndsAndStrikesOnce) {
    CharacterBase& hero = Caster();
    CharacterBase& foe = Opponent({3.0f, 0.0f, 0.0f});
    Engine::Task<void> task = Leap(hero).Activate(hero, source.Token());
    const auto* agent = hero.CombatController()->NavMeshAgent();
    EXPECT_GT(hero.transform().position().x, 0.0f) << "the first move is made when the cast starts";
    EXPECT_FALSE(agent->enabled());
    StepSeconds(0.5);
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_LT(hero.transform().position().x, 2.0f);
    // This brings the total to 1.05 s, just past the end of the animation.
    StepSeconds(0.55);
    EXPECT_TRUE(task.IsCompleted());
    // The landing point is one attack distance short of the opponent: 3 - 1 = 2.
    EXPECT_NEAR(Engine::Vector3::Distance(hero.transform().position(), {2.0f, 0.0f, 0.0f}), 0.0f, 1e-5f);
    EXPECT_TRUE(agent->enabled());
    // One strike of 15 leaves 985; a second would leave 970.
    EXPECT_FLOAT_EQ(foe.CurrentHealth, 985.0f);
    EXPECT_EQ(hero.CombatController()->Target(), &foe);
    EXPECT_FALSE(Leap(hero).IsListeningAttackEvent());
}

TEST_F(JumpAndAttackToRandomEnemyAbilityTests, TheLandingPointFollowsTheDirectionFromTheStart) {
    struct Case {
        const char* name;
        Engine::Vector3 foe;
        Engine::Vector3 landing;
    };
    // The landing is the opponent's position less one unit along the direction from the start. For
    // an opponent at 0.5 that is 0.5 - 1 = -0.5, behind the hero.
    const Case cases[] = {
        {"an opponent on the start point gives no direction", {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
        {"an attack distance beyond the opponent lands behind the start", {0.5f, 0.0f, 0.0f}, {-0.5f, 0.0f, 0.0f}},
        {"the full attack distance is kept along the direction", {0.0f, 0.0f, -3.0f}, {0.0f, 0.0f, -2.0f}},
    };
    for (const Case& c : cases) {
        CharacterBase& hero = Caster();
        CharacterBase& foe = Opponent(c.foe);
        Engine::Task<void> task = Leap(hero).Activate(hero, source.Token());
        StepSeconds(1.1);
        EXPECT_TRUE(task.IsCompleted()) << c.name;
        EXPECT_NEAR(Engine::Vector3::Distance(hero.transform().position(), c.landing), 0.0f, 1e-5f) << c.name;
        // Both must go before the next row, or its random pick could fall on an opponent left from
        // this one.
        Engine::DestroyImmediate(&hero.gameObject());
        Engine::DestroyImmediate(&foe.gameObject());
        StepFrames(1);
    }
}

TEST_F(JumpAndAttackToRandomEnemyAbilityTests, AnOpponentThatDiesMidLeapIsNotStruckButTheLeapStillLands) {
    CharacterBase& hero = Caster();
    CharacterBase& foe = Opponent({3.0f, 0.0f, 0.0f});
    int hits = 0;
    // The opponent's health is set to 0 by hand, so a strike would not show there and is counted
    // through the event instead.
    auto watch = foe.OnCharacterTakeDamage.Subscribe([&](CharacterBase&) { ++hits; });
    Engine::Task<void> task = Leap(hero).Activate(hero, source.Token());
    StepFrames(2);
    foe.CurrentHealth = 0.0f;
    StepSeconds(1.1);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(hits, 0);
    EXPECT_NEAR(Engine::Vector3::Distance(hero.transform().position(), {2.0f, 0.0f, 0.0f}), 0.0f, 1e-5f);
}

TEST_F(JumpAndAttackToRandomEnemyAbilityTests, AnOpponentDestroyedMidLeapStopsTheMoveButTheCastRunsOutAndFreesTheAgent) {
    CharacterBase& hero = Caster();
    CharacterBase& foe = Opponent({3.0f, 0.0f, 0.0f});
    Engine::Task<void> task = Leap(hero).Activate(hero, source.Token());
    StepSeconds(0.3);
    Engine::DestroyImmediate(&foe.gameObject());
    StepFrames(1);
    // Taken a frame after the opponent is gone, so that it holds the place where the move really
    // stopped.
    const Engine::Vector3 stoppedAt = hero.transform().position();
    StepSeconds(0.3);
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_EQ(hero.transform().position(), stoppedAt);
    // The cast has now run for about 1.1 s, past its full second, although the hero stopped moving
    // at 0.3 s.
    StepSeconds(0.5);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_TRUE(hero.CombatController()->NavMeshAgent()->enabled());
}

TEST_F(JumpAndAttackToRandomEnemyAbilityTests, WithoutAnOpponentInReachTheCastLogsOnceAndWithNoneAtAllItEndsQuietly) {
    CharacterBase& hero = Caster(2.0f);
    {
        Engine::Task<void> task = Leap(hero).Activate(hero, source.Token());
        EXPECT_TRUE(task.IsCompleted());
        EXPECT_EQ(logs->Count("Error activating"), 0) << "an empty opposing side is no failure";
    }
    // At 5 units this opponent is beyond the range of 2, so the opposing side is no longer empty
    // but nobody can be chosen.
    Opponent({5.0f, 0.0f, 0.0f});
    EXPECT_FALSE(Leap(hero).CanUse(hero));
    Engine::Task<void> task = Leap(hero).Activate(hero, source.Token());
    EXPECT_TRUE(task.IsCompleted());
    // The failure goes to the log and does not reach whoever awaits the task.
    EXPECT_FALSE(task.IsFaulted());
    EXPECT_EQ(logs->Count("Error activating JumpAndAttackToRandomEnemyAbility: "), 1);
    EXPECT_FALSE(Leap(hero).IsListeningAttackEvent());
}

TEST_F(JumpAndAttackToRandomEnemyAbilityTests, AStunMidLeapEndsItQuietlyAndGivesTheAgentBackSoTheStunRunsOut) {
    auto stats = BasicStats(5000);
    // Faster mana brings the cast on within the ten seconds allowed below.
    for (auto& s : stats)
        if (s.Id == "mana_regen") s.InitialValue = 50;
    CharacterBase& hero = Caster(6.0f, stats);
    // Caster flagged the fight as running; the flag is cleared so that StartCombat can begin a
    // real one.
    SetFight(false);
    // The large health keeps the opponent alive through the ordinary attacks that come before the
    // cast.
    Opponent({3.0f, 0.0f, 0.0f}, 100000);
    combat->StartCombat();
    auto* controller = hero.CombatController();
    ASSERT_TRUE(RunUntil([&] { return controller->isCastingAbility; }, 60 * 10));
    // Five frames are less than a tenth of the one-second leap, so the stun arrives in mid-air.
    StepFrames(5);
    ASSERT_FALSE(controller->NavMeshAgent()->enabled());
    hero.Stun(0.5f);
    StepFrames(2);
    EXPECT_FALSE(controller->isCastingAbility);
    EXPECT_TRUE(controller->NavMeshAgent()->enabled());
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(hero.StunTimer, 0.0f) << "the combat tick counts the stun down again";
    EXPECT_EQ(logs->Count("Error activating"), 0);
}

TEST_F(JumpAndAttackToRandomEnemyAbilityTests, LoadingRefusesAJumpRangeOfZeroOrLess) {
    const std::pair<const char*, bool> cases[] = {{"3.5", true}, {"0", false}, {"-1", false}};
    Quellor::Game::ConfigDatabase database;
    for (const auto& [range, loads] : cases) {
        // The range is inserted without quotes, so it is read as a JSON number.
        const Engine::Json json = Engine::Json::parse(std::string(R"({"AbilityId": "x", "IsActive": true, "jumpRange": )") +
                                                      range + "}");
        Engine::AssetReader reader(json, "abilities/x.json");
        JumpAndAttackToRandomEnemyAbility ability;
        if (loads) {
            EXPECT_NO_THROW(ability.Load(reader, database)) << range;
        } else {
            EXPECT_THROW(ability.Load(reader, database), Engine::AssetError) << range;
        }
    }
}

} // namespace
