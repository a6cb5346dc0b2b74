/*
 * Checks abilities that react to events: gold on a kill, a shield on a health drop, lasting
 * bonuses and auras for allies. The fixture adds an economy to the ability fixture; tests
 * configure an asset, give it to a character as a passive and then either start a fight or raise
 * the event by hand. Raising it by hand skips the fight and isolates the reaction. Assets must be
 * filled in before the character is built from them. A last fixture also starts the service
 * locator, so that the visual effects run through the pool.
 */
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BaseScripts/Runtime/PoolService/IPoolService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "BaseScripts/Runtime/TovaneSettings.h"
#include "engine/core/Random.h"
#include "game/battle/DamageData.h"
#include "game/battle/abilities/GainGoldOnKillAbility.h"
#include "game/battle/abilities/GainShieldOnHealthDropAbility.h"
#include "game/battle/abilities/GivePermanentStatOnTrigger.h"
#include "game/battle/abilities/GiveStatOnTrigger.h"
#include "game/battle/abilities/TriggerAbilityPrefabs.h"
#include "game/content/RoundData.h"
#include "game/expedition/GameEconomyManager.h"
#include "tests/game/battle/abilities/AbilityFixture.h"

namespace {

using Quellor::Game::BaseAbility;
using Quellor::Game::CharacterBase;
using Quellor::Game::GainGoldOnKillAbility;
using Quellor::Game::GainShieldOnHealthDropAbility;
using Quellor::Game::GiveStatOnTrigger;
using Quellor::Game::GivePermanentStatOnTrigger;
using Quellor::Game::StatModifier;
using Quellor::Game::TriggerType;

class TriggerAbilityTests : public GameTests::AbilityFixture {
protected:
    void SetUp() override {
        AbilityFixture::SetUp();
        economy = &Engine::GameObject::Create("Economy").AddComponent<Quellor::Game::GameEconomyManager>();
    }

    void StartFight() {
        combat->StartCombat();
        // isCombat does not turn true inside StartCombat, so time has to pass before damage is
        // dealt as part of a running fight.
        StepSeconds(2.1);
        ASSERT_TRUE(combat->isCombat);
    }

    // Goes through TakeDamage like real damage, so shields and health-drop reactions take part.
    // Without a source, nobody is named as the one who dealt it.
    static void Hit(CharacterBase& victim, float amount, const CharacterBase* source = nullptr) {
        Quellor::Game::DamageData hit;
        hit.amount = amount;
        victim.TakeDamage(source, hit);
    }

    static float Stat(const CharacterBase& c, const char* id) { return c.StatValue(id); }

    // Star entries of one modifier each.
    static std::vector<BaseAbility::AbilityStatModifiers> Table(std::vector<StatModifier> perStar) {
        std::vector<BaseAbility::AbilityStatModifiers> table;
        // The outer braces build the star entry and the inner ones its list holding the single
        // modifier.
        for (StatModifier& m : perStar) table.push_back({{m}});
        return table;
    }

    Quellor::Game::GameEconomyManager* economy = nullptr;
    // Left at its defaults; it only serves as the argument that onRoundStart needs.
    const Quellor::Game::RoundData round;
};

TEST_F(TriggerAbilityTests, KillsOnThePlayersSidePayTheStarLevelsGoldAtItsChance) {
    auto& plunder = Asset<GainGoldOnKillAbility>("plunder");
    plunder.goldAmount = {2, 3, 5, 8};
    // Chances of 0 and 1 leave nothing to luck, so the payouts below can be compared exactly. The
    // entry used is the star count minus one.
    plunder.goldDropChance = {1, 1, 0, 1};
    CharacterBase& hero = Hero(AbilityDefinition("hero", BasicStats(5000), nullptr, {&plunder}), 1, {-1, 0, 0});
    CharacterBase& raider = Enemy(AbilityDefinition("raider", BasicStats(5000), nullptr, {&plunder}), {1, 0, 0});
    Enemy(Definition("victim", BasicStats(10)), {2, 0, 0});
    CharacterBase& victim2 = Enemy(Definition("victim2", BasicStats(10)), {3, 0, 0});
    StartFight();

    // A real kill pays.
    Hit(victim2, 100, &hero);
    EXPECT_EQ(economy->CurrentGold(), 2);

    struct Case {
        CharacterBase* killer;
        int stars;
        int gold;
    };
    // Twenty kills at two stars pay 20 * 3 = 60. Three stars have 5 gold but a chance of 0, so
    // nothing; four stars pay 20 * 8 = 160. The raider has a chance of 1 and still pays nothing,
    // because it is on the enemy side.
    for (const Case& c : {Case{&hero, 2, 3}, Case{&hero, 3, 0}, Case{&hero, 4, 8}, Case{&raider, 1, 0}}) {
        // Changing StarCount directly shows that the level is read at the moment of the kill, not
        // fixed when the fight began.
        c.killer->StarCount = c.stars;
        const int before = economy->CurrentGold();
        for (int kill = 0; kill < 20; ++kill) c.killer->OnAnEnemyKilled.Raise(*c.killer);
        EXPECT_EQ(economy->CurrentGold() - before, 20 * c.gold) << c.stars;
    }
}

TEST_F(TriggerAbilityTests, AGoldChanceBetweenTheEndsPaysSometimes) {
    auto& plunder = Asset<GainGoldOnKillAbility>("plunder");
    plunder.goldAmount = {1, 1, 1, 1};
    plunder.goldDropChance = {0.5f, 0.5f, 0.5f, 0.5f};
    CharacterBase& hero = Hero(AbilityDefinition("hero", BasicStats(5000), nullptr, {&plunder}), 1, {-1, 0, 0});
    for (int kill = 0; kill < 200; ++kill) hero.OnAnEnemyKilled.Raise(hero);
    // 200 kills at one half give 100 gold on average with a spread of about 7, so bounds 40 away
    // from the mean fail by chance only in very rare runs.
    EXPECT_GT(economy->CurrentGold(), 60);
    EXPECT_LT(economy->CurrentGold(), 140);
}

TEST_F(TriggerAbilityTests, AGoldChancePaysExactlyOnTheSeededDrawsBelowIt) {
    auto& plunder = Asset<GainGoldOnKillAbility>("plunder");
    plunder.goldAmount = {3, 3, 3, 3};
    plunder.goldDropChance = {0.3f, 0.3f, 0.3f, 0.3f};
    CharacterBase& hero = Hero(AbilityDefinition("hero", BasicStats(5000), nullptr, {&plunder}), 1, {-1, 0, 0});
    // One gameplay draw per kill: a stream seeded alike predicts every payout.
    constexpr std::uint64_t seed = 424242;
    // Seeded after the hero is built, so draws made while building it cannot shift the stream.
    // From here on both streams must advance in step, one draw per kill.
    Engine::Random::Gameplay().SetSeed(seed);
    Engine::RandomStream predicted(seed);
    std::vector<int> paid;
    std::vector<int> expected;
    for (int kill = 0; kill < 40; ++kill) {
        const int before = economy->CurrentGold();
        hero.OnAnEnemyKilled.Raise(hero);
        paid.push_back(economy->CurrentGold() - before);
        // The comparison is strict: a draw of exactly 0.3 pays nothing.
        expected.push_back(predicted.Value() < 0.3f ? 3 : 0);
    }
    // Comparing the whole order, not just the total, also catches an extra or missing draw, since
    // that would shift the later results.
    EXPECT_EQ(paid, expected);
    // Guards the test itself: a seed giving only drops or only misses would let a constant answer
    // pass.
    EXPECT_NE(std::count(expected.begin(), expected.end(), 3), 0) << "the seed must give some drops";
    EXPECT_NE(std::count(expected.begin(), expected.end(), 0), 0) << "and some misses";
}

TEST_F(TriggerAbilityTests, TheGoldAndShieldDescriptionsShowTheirStarValues) {
    auto& plunder = Asset<GainGoldOnKillAbility>("plunder");
    plunder.goldAmount = {2, 3, 5, 8};
    plunder.goldDropChance = {0.25f, 0.5f, 0.75f, 1};
    plunder.Description = "A {val_1}% chance of {val_2} gold.";
    auto& skin = Asset<GainShieldOnHealthDropAbility>("skin");
    skin.shieldMaxHealthPercentage = {0.2f, 0.3f, 0.4f, 0.5f};
    skin.Description = "A {val}% shield.";
    skin.TriggerType = TriggerType::OnDeath;
    // The bare assets have no owner and fall back to the first star: 0.25 is shown as 25, beside 2
    // gold.
    EXPECT_EQ(plunder.GetDescription(), "A 25% chance of 2 gold.");
    EXPECT_EQ(skin.GetDescription(), "A 20% shield.");

    // At three stars the hero's abilities use index 2, so 0.75 becomes 75 with 5 gold and 0.4
    // becomes 40. PassiveAbilities keeps the order in which the assets are listed here.
    CharacterBase& hero = Hero(AbilityDefinition("hero", BasicStats(5000), nullptr, {&plunder, &skin}), 3, {-1, 0, 0});
    EXPECT_EQ(hero.PassiveAbilities()[0]->GetDescription(), "A 75% chance of 5 gold.");
    EXPECT_EQ(hero.PassiveAbilities()[1]->GetDescription(), "A 40% shield.");

    plunder.Description.clear();
    skin.Description.clear();
    EXPECT_EQ(plunder.GetDescription(), "");
    EXPECT_EQ(skin.GetDescription(), "");
}

TEST_F(TriggerAbilityTests, TheShieldComesOnTheFirstHitAtTheThresholdOncePerRound) {
    auto& skin = Asset<GainShieldOnHealthDropAbility>("skin");
    // The trigger threshold is not set, so its default of 0.4 applies: 400 of 1000 health.
    skin.shieldMaxHealthPercentage = {0.2f, 0.2f, 0.2f, 0.2f};
    CharacterBase& hero = Hero(AbilityDefinition("hero", BasicStats(1000), nullptr, {&skin}), 1, {-1, 0, 0});
    CharacterBase& doomed = Hero(AbilityDefinition("doomed", BasicStats(1000), nullptr, {&skin}), 1, {-2, 0, 0});
    Enemy(Definition("dummy", BasicStats(5000)), {1, 0, 0});
    StartFight();

    // Leaves 500 of 1000, half the health and still above the threshold, so no shield yet.
    Hit(hero, 500);
    EXPECT_EQ(hero.CurrentShield, 0.0f);
    Hit(hero, 100);  // exactly 40 %
    // The amount is remembered rather than written out, which lets the next hit be sized to use up
    // exactly the shield plus 50 health.
    const float shield = hero.CurrentShield;
    EXPECT_GT(shield, 0.0f);
    // Health falls from 400 to 350, still under the threshold, yet no second shield appears
    // because this round's has been spent.
    Hit(hero, shield + 50);  // shield gone, health lower still
    EXPECT_EQ(hero.CurrentShield, 0.0f);
    EXPECT_FALSE(hero.IsDead());

    // A new round arms it again.
    hero.ResetAbilities();
    Hit(hero, 10);
    // The full amount is expected, so the hit of 10 that sets the shield off is not taken out of
    // it.
    EXPECT_EQ(hero.CurrentShield, shield);

    // A killing hit never shields the dead.
    Hit(doomed, 5000);
    EXPECT_TRUE(doomed.IsDead());
    EXPECT_EQ(doomed.CurrentShield, 0.0f);
}

TEST_F(TriggerAbilityTests, APermanentBonusGrowsUnderOneKeyWithEveryTrigger) {
    auto& hardening = Asset<GivePermanentStatOnTrigger>("hardening");
    hardening.TriggerType = TriggerType::OnRoundStart;
    // Only the one-star entry is given, which is enough because the hero stays at one star.
    hardening.CharacterStarStatModifiers = {{{StatModifier("physical_damage", 10, 0), StatModifier("armor", 0, 2)}}};
    auto stats = BasicStats(1000, 10);
    CharacterBase& hero = Hero(AbilityDefinition("hero", stats, nullptr, {&hardening}), 1, {-1, 0, 0});
    for (int r = 0; r < 3; ++r) expedition->onRoundStart.Raise(r, round);

    // 10 to begin with plus three triggers of 10 each makes 40.
    EXPECT_FLOAT_EQ(Stat(hero, "physical_damage"), 40.0f);
    EXPECT_FLOAT_EQ(Stat(hero, "armor"), 80.0f);
    const std::string key = hero.PassiveAbilities()[0]->UniqueAbilityId();
    const auto* damage = hero.GetStats().GetStatById("physical_damage");
    std::size_t underKey = 0;
    // Counts the modifiers stored under the ability's key. Exactly one must exist after three
    // triggers: the bonus grows inside a single entry instead of adding one per round.
    damage->ModifierList.ForEach([&](const std::string& k, const StatModifier&) { underKey += k == key; });
    EXPECT_EQ(underKey, 1u);

    // The dead gather nothing.
    Enemy(Definition("dummy", BasicStats(5000)), {1, 0, 0});
    StartFight();
    Hit(hero, 100000);
    // A fourth round start after the death must leave the damage at 40.
    expedition->onRoundStart.Raise(3, round);
    EXPECT_FLOAT_EQ(Stat(hero, "physical_damage"), 40.0f);
}

class GiveStatOnTriggerTests : public TriggerAbilityTests {
protected:
    // The cells are offsets from the owner, not board coordinates. Armour is 10 times the star
    // count, so a value read in a test tells which star entry was used.
    GiveStatOnTrigger& Aura(const std::string& id, std::vector<Engine::Vector3Int> cells) {
        auto& aura = Asset<GiveStatOnTrigger>(id);
        aura.TriggerType = TriggerType::OnCombatStart;
        aura.effectingPositions = std::move(cells);
        aura.CharacterStarStatModifiers = Table({StatModifier("armor", 10, 0), StatModifier("armor", 20, 0),
                                                 StatModifier("armor", 30, 0), StatModifier("armor", 40, 0)});
        return aura;
    }
    CharacterBase& Plain(const std::string& id, Engine::Vector3Int cell) {
        return Hero(Definition(id, BasicStats(1000)), 1, cell);
    }
};

TEST_F(GiveStatOnTriggerTests, TheOwnersSideOnTheChosenCellsIsBuffedBeforeTheFightRuns) {
    // From the owner at (-2, 0, 0) these offsets reach above at (-2, 0, 1), beside at (-1, 0, 0)
    // and the owner itself. The last two point to cells where nobody stands and must simply be
    // passed over.
    auto& aura = Aura("aura", {{0, 0, 1}, {1, 0, 0}, {0, 0, 0}, {0, 0, -1}, {9, 0, 0}});
    CharacterBase& owner = Hero(AbilityDefinition("owner", BasicStats(1000), nullptr, {&aura}), 2, {-2, 0, 0});
    CharacterBase& above = Plain("above", {-2, 0, 1});
    CharacterBase& beside = Plain("beside", {-1, 0, 0});
    CharacterBase& far = Plain("far", {-4, 0, 0});
    CharacterBase& foe = Enemy(Definition("foe", BasicStats(1000)), {1, 0, 0});

    combat->StartCombat();
    // Read right after StartCombat, before the fight is running. Two stars give 20.
    for (CharacterBase* c : {&owner, &above, &beside}) EXPECT_EQ(Stat(*c, "armor"), 20.0f) << c->gameObject().name;
    EXPECT_EQ(Stat(far, "armor"), 0.0f);
    EXPECT_EQ(Stat(foe, "armor"), 0.0f);
    StepSeconds(2.1);
    ASSERT_TRUE(combat->isCombat);
    // Still 20 and not 40: the bonus is not handed out a second time once the fight really runs.
    EXPECT_EQ(Stat(above, "armor"), 20.0f);

    // The round's set-up takes it off again.
    owner.ResetAbilities();
    for (CharacterBase* c : {&owner, &above, &beside}) EXPECT_EQ(Stat(*c, "armor"), 0.0f);
}

TEST_F(GiveStatOnTriggerTests, AnEnemyAuraBuffsItsOwnSide) {
    // From (1, 0, 0) the offsets lead to the mate at (2, 0, 0) and the hero at (-1, 0, 0). Offsets
    // are not mirrored for the enemy side, and the hero is left out because it is on the other
    // team.
    auto& aura = Aura("aura", {{1, 0, 0}, {-2, 0, 0}});
    Enemy(AbilityDefinition("owner", BasicStats(1000), nullptr, {&aura}), {1, 0, 0});
    CharacterBase& mate = Enemy(Definition("mate", BasicStats(1000)), {2, 0, 0});
    CharacterBase& hero = Plain("hero", {-1, 0, 0});
    // Raising the event directly sets off the aura without starting a fight.
    combat->onBeforeCombatStart.Raise();
    EXPECT_EQ(Stat(mate, "armor"), 10.0f);
    EXPECT_EQ(Stat(hero, "armor"), 0.0f);
}

TEST_F(GiveStatOnTriggerTests, TwoAurasOnOneAllyComeOffIndependently) {
    // Left at -3 reaches the middle with +1 and right at -1 reaches it with -1. Both owners share
    // one asset, so their bonuses must be kept apart by owner, or removing one would take off or
    // overwrite the other.
    auto& aura = Aura("aura", {{1, 0, 0}, {-1, 0, 0}});
    CharacterBase& left = Hero(AbilityDefinition("left", BasicStats(1000), nullptr, {&aura}), 1, {-3, 0, 0});
    CharacterBase& right = Hero(AbilityDefinition("right", BasicStats(1000), nullptr, {&aura}), 1, {-1, 0, 0});
    CharacterBase& middle = Plain("middle", {-2, 0, 0});
    combat->onBeforeCombatStart.Raise();
    EXPECT_EQ(Stat(middle, "armor"), 20.0f);
    left.ResetAbilities();
    EXPECT_EQ(Stat(middle, "armor"), 10.0f);
    right.ResetAbilities();
    EXPECT_EQ(Stat(middle, "armor"), 0.0f);
}

TEST_F(GiveStatOnTriggerTests, ExactlyTheGivenBonusComesOffAfterAStarChangeOrWhenTheOwnerLeaves) {
    auto& aura = Aura("aura", {{1, 0, 0}});
    // The second star level gives a different stat: the armour given at one star must still come off.
    aura.CharacterStarStatModifiers = {{{StatModifier("armor", 10, 0)}},
                                       {{StatModifier("magic_armor", 5, 0)}},
                                       {{StatModifier("magic_armor", 5, 0)}},
                                       {{StatModifier("magic_armor", 5, 0)}}};
    CharacterBase& owner = Hero(AbilityDefinition("owner", BasicStats(1000), nullptr, {&aura}), 1, {-3, 0, 0});
    CharacterBase& ally = Plain("ally", {-2, 0, 0});
    combat->onBeforeCombatStart.Raise();
    ASSERT_EQ(Stat(ally, "armor"), 10.0f);
    // The star change comes between giving and removing. Removal therefore has to go by what was
    // actually given, as looking up the current star entry would find magic_armor and leave the
    // armour behind.
    owner.SetCharacterStars(2);
    owner.ResetAbilities();
    EXPECT_EQ(Stat(ally, "armor"), 0.0f);
    EXPECT_EQ(Stat(ally, "magic_armor"), 0.0f);

    // Sold, merged or removed: the owner's bonus leaves with it.
    combat->onBeforeCombatStart.Raise();
    // The owner now has two stars, so the second entry applies and gives 5 magic_armor.
    ASSERT_EQ(Stat(ally, "magic_armor"), 5.0f);
    // The owner is destroyed without ResetAbilities being called, so the removal has to come from
    // its own teardown.
    Engine::DestroyImmediate(&owner.gameObject());
    StepFrames(1);
    EXPECT_EQ(Stat(ally, "magic_armor"), 0.0f);
    // An ally gone first is skipped.
    auto& again = Aura("again", {{1, 0, 0}});
    CharacterBase& owner2 = Hero(AbilityDefinition("owner2", BasicStats(1000), nullptr, {&again}), 1, {-4, 0, 0});
    CharacterBase& ally2 = Plain("ally2", {-3, 0, 0});
    combat->onBeforeCombatStart.Raise();
    ASSERT_EQ(Stat(ally2, "armor"), 10.0f);
    // The ally goes while the owner still has a bonus recorded for it. Nothing is asserted
    // afterwards: the test passes by getting through the reset and the teardown without touching
    // the destroyed ally.
    Engine::DestroyImmediate(&ally2.gameObject());
    owner2.ResetAbilities();
    Engine::DestroyImmediate(&owner2.gameObject());
    StepFrames(1);
}

} // namespace

namespace {

// With the locator running, the effects come from the pool and go back to it.
class TriggerAbilityEffectTests : public TriggerAbilityTests {
protected:
    void SetUp() override {
        TriggerAbilityTests::SetUp();
        // Templates are registered before any test looks them up by name.
        Quellor::Game::TriggerAbilityPrefabs::RegisterPrefabs();
        Engine::GameObject& services = Engine::GameObject::Create("Services");
        services.AddComponent<Tovane::BaseServices::TovaneServices>().settings =
            std::make_shared<Tovane::BaseServices::TovaneSettings>();
        // The locator gets its settings first and then one frame to start; only after that is the
        // pool service expected to be there.
        StepFrames(1);
        ASSERT_NE(Tovane::BaseServices::TovaneServices::PoolService(), nullptr);
    }
    static Engine::PrefabRef Template(const char* name) { return Engine::Prefabs::Find(name); }
    // Counts active objects in all loaded scenes whose name is the template's name followed by a
    // space, leaving out names that contain "Pool". A copy that went back to the pool is inactive
    // and no longer counts.
    static int ActiveCopies(const char* name) {
        int n = 0;
        for (int i = 0; i < Engine::SceneManager::sceneCount(); ++i)
            for (Engine::GameObject* go : Engine::SceneManager::GetSceneAt(i)->AllGameObjects())
                n += go->name.rfind(std::string(name) + " ", 0) == 0 && go->name.find("Pool") == std::string::npos && go->activeInHierarchy();
        return n;
    }
};

TEST_F(TriggerAbilityEffectTests, BurstsAndArcsShowAndReturnToThePool) {
    using Effects = Quellor::Game::TriggerAbilityPrefabs;
    auto& plunder = Asset<GainGoldOnKillAbility>("plunder");
    plunder.goldAmount = {1, 1, 1, 1};
    plunder.goldDropChance = {1, 1, 1, 1};
    plunder.goldBurstParticle = Template(Effects::GoldBurstParticle);
    auto& hardening = Asset<GivePermanentStatOnTrigger>("hardening");
    hardening.TriggerType = TriggerType::OnCombatStart;
    hardening.CharacterStarStatModifiers = Table({StatModifier("armor", 1, 0)});
    hardening.explosionPrefab = Template(Effects::StatGainExplosion);
    auto& aura = Asset<GiveStatOnTrigger>("aura");
    aura.TriggerType = TriggerType::OnCombatStart;
    aura.effectingPositions = {{1, 0, 0}};
    aura.CharacterStarStatModifiers = Table({StatModifier("armor", 5, 0)});
    aura.projectilePrefab = Template(Effects::StatGiftProjectile);
    aura.explosionPrefab = Template(Effects::StatGainExplosion);

    CharacterBase& hero = Hero(AbilityDefinition("hero", BasicStats(5000), nullptr, {&plunder, &hardening, &aura}), 1, {-2, 0, 0});
    CharacterBase& ally = Hero(Definition("ally", BasicStats(5000)), 1, {-1, 0, 0});
    // Only the transform moves; the ally keeps its cell (-1, 0, 0), so the aura's offset still
    // finds it. The longer way gives the gift a flight that can be observed.
    ally.transform().SetPosition({3, 0, 0});
    Enemy(Definition("dummy", BasicStats(5000)), {1, 0, 0});
    combat->StartCombat();
    EXPECT_EQ(ActiveCopies(Effects::StatGiftProjectile), 1);
    StepSeconds(0.15);
    // The hero's own bonus bursts at once, while the gift may still be under way, so at least one
    // explosion is expected here.
    EXPECT_GE(ActiveCopies(Effects::StatGainExplosion), 1);
    StepSeconds(0.3);
    EXPECT_EQ(ActiveCopies(Effects::StatGiftProjectile), 0);
    // After 0.45 seconds in all, the gift has landed. One explosion belongs to the hero's
    // permanent bonus and the other to the ally receiving the gift.
    EXPECT_EQ(ActiveCopies(Effects::StatGainExplosion), 2);
    hero.OnAnEnemyKilled.Raise(hero);
    EXPECT_EQ(ActiveCopies(Effects::GoldBurstParticle), 1);
    // Long enough for the burst and both explosions to run out, after which no active copy of the
    // three templates may be left.
    StepSeconds(1.0);
    for (const char* name : {Effects::GoldBurstParticle, Effects::StatGainExplosion, Effects::StatGiftProjectile})
        EXPECT_EQ(ActiveCopies(name), 0) << name;
    EXPECT_EQ(ally.StatValue("armor"), 5.0f);
    EXPECT_EQ(logs->Count("Error"), 0);
}

} // namespace
