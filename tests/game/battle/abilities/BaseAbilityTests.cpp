/*
 * Checks what the ability base class does for its subclasses: identity of copies, lookup by star
 * level, description prefixes, and triggers that start an ability from an event. A probe ability
 * takes the place of a real one and writes down the state it finds at each activation. Its copies
 * share one log with the asset, so a test keeps the asset and reads there what the hero's copy
 * did. Trigger tests either raise the round and combat events directly or start a real fight, and
 * tell triggered activations from casts by the recorded state.
 */
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/tasks/Awaitables.h"
#include "game/content/RoundData.h"
#include "tests/game/battle/abilities/AbilityFixture.h"

namespace {

using Quellor::Game::AbilityKind;
using Quellor::Game::BaseAbility;
using Quellor::Game::CharacterBase;
using Quellor::Game::StatModifier;
using Quellor::Game::TriggerType;

// What one activation saw when it started.
struct Activation {
    Engine::Handle<CharacterBase> character;
    bool characterWasDead = false;
    bool fightWasRunning = false;
    bool cancellable = false;
};

// An activation enters started at once but raises completed only after its wait, so a cancelled
// one shows as started and not completed.
struct ProbeLog {
    std::vector<Activation> started;
    int completed = 0;
};

// Records every activation; optionally waits (with its token) before completing.
class ProbeAbility : public AbilityKind<ProbeAbility> {
public:
    // Copying the ability copies this pointer, not the log, so a hero's copy and the asset write
    // to the same record.
    std::shared_ptr<ProbeLog> log = std::make_shared<ProbeLog>();
    float waitSeconds = 0.0f;

    const char* TypeName() const override { return "ProbeAbility"; }
    bool CanUse(CharacterBase&) override { return true; }
    Engine::Task<void> Activate(CharacterBase& owner, Engine::CancellationToken token) override {
        const auto* combat = Quellor::Game::CombatManager::Instance();
        // Everything is captured before the first wait, because the owner may be alive again, gone
        // or in another phase by the time the wait ends. A missing combat manager counts as no
        // running fight.
        log->started.push_back({Engine::Handle<CharacterBase>(&owner), owner.IsDead(), combat != nullptr && combat->isCombat,
                                token.CanBeCanceled()});
        // The coroutine can outlive the ability if its character is destroyed during the wait.
        // This local pointer keeps the log alive, and after the wait only it is used, not a
        // member.
        std::shared_ptr<ProbeLog> kept = log;
        try {
            if (waitSeconds > 0.0f) co_await Engine::DelaySeconds(waitSeconds, Engine::DelayType::RealTime, token);
            ++kept->completed;
        } catch (const Engine::OperationCanceledException&) {
        }
    }
};

class BaseAbilityTests : public GameTests::AbilityFixture {
protected:
    // Mana does not regenerate by default, which keeps casts paid for by regeneration out of the
    // trigger tests. The one test that wants casts passes 50.
    std::vector<Quellor::Game::Stat> Stats(float manaRegen = 0) {
        auto stats = BasicStats(5000);
        for (auto& s : stats)
            if (s.Id == "mana_regen") s.InitialValue = manaRegen;
        return stats;
    }
    ProbeAbility& Probe(const std::string& id, TriggerType trigger) {
        auto& probe = Asset<ProbeAbility>(id);
        probe.TriggerType = trigger;
        return probe;
    }
};

TEST_F(BaseAbilityTests, EveryCopyHasItsOwnUniqueIdAndModifierKey) {
    auto& asset = Probe("probe", TriggerType::None);
    // The same asset is listed twice on purpose: even two copies on one hero must differ from each
    // other.
    CharacterBase& one = Hero(AbilityDefinition("one", Stats(), nullptr, {&asset, &asset}), 1, {-1, 0, 0});
    CharacterBase& two = Hero(AbilityDefinition("two", Stats(), nullptr, {&asset}), 1, {-2, 0, 0});
    ASSERT_EQ(one.PassiveAbilities().size(), 2u);
    const std::vector<const BaseAbility*> copies = {&asset, one.PassiveAbilities()[0].get(),
                                                    one.PassiveAbilities()[1].get(), two.PassiveAbilities()[0].get()};
    // The key is the lower-case hexadecimal id in five groups, then an underscore and the asset
    // id. regex_match must match the whole string, so extra text before or after would fail.
    const std::regex key("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}_probe");
    for (std::size_t i = 0; i < copies.size(); ++i) {
        EXPECT_TRUE(std::regex_match(copies[i]->UniqueAbilityId(), key)) << copies[i]->UniqueAbilityId();
        // Starting at i + 1 compares each pair once: four entries, the asset included, give six
        // pairs.
        for (std::size_t j = i + 1; j < copies.size(); ++j) {
            EXPECT_NE(copies[i]->UniqueId(), copies[j]->UniqueId()) << i << " " << j;
            EXPECT_NE(copies[i]->UniqueAbilityId(), copies[j]->UniqueAbilityId()) << i << " " << j;
        }
    }
    EXPECT_EQ(one.PassiveAbilities()[0]->character.Get(), &one);
    EXPECT_EQ(two.PassiveAbilities()[0]->character.Get(), &two);
}

TEST_F(BaseAbilityTests, PerStarTablesAreReadAtTheOwnersStarLevelAndNeverPastTheirEnd) {
    auto& asset = Probe("probe", TriggerType::None);
    asset.CharacterStarStatModifiers = {{{StatModifier("armor", 1, 0)}},
                                        {{StatModifier("armor", 2, 0)}},
                                        {{StatModifier("armor", 3, 0)}}};
    CharacterBase& hero = Hero(AbilityDefinition("hero", Stats(), nullptr, {&asset}), 1, {-1, 0, 0});
    // One copy serves all the cases below, so a new star level must take effect on the next read
    // without the hero being rebuilt.
    const BaseAbility& copy = *hero.PassiveAbilities()[0];

    const std::vector<float> four = {10, 20, 30, 40};
    const std::vector<float> three = {10, 20, 30};
    const std::vector<int> one = {7};
    const std::vector<float> none;
    struct Case {
        int stars;
        float four, three;
        int one;
        float modifierAdd;
    };
    // Star n reads entry n - 1, and a short table repeats its last entry. At star 4 the four-entry
    // table gives 40, the three-entry one stays at 30, the single entry gives 7, and the three
    // modifier groups give the third.
    for (const Case& c : {Case{1, 10, 10, 7, 1}, Case{2, 20, 20, 7, 2}, Case{3, 30, 30, 7, 3}, Case{4, 40, 30, 7, 3}}) {
        hero.SetCharacterStars(c.stars);
        EXPECT_EQ(copy.StarValue(four), c.four) << c.stars;
        EXPECT_EQ(copy.StarValue(three), c.three) << c.stars;
        EXPECT_EQ(copy.StarValue(one), c.one) << c.stars;
        // An empty table has no last entry to fall back on and gives 0.
        EXPECT_EQ(copy.StarValue(none), 0.0f) << c.stars;
        const std::vector<StatModifier> modifiers = copy.GetCharacterStatModifiers(hero);
        ASSERT_EQ(modifiers.size(), 1u) << c.stars;
        EXPECT_EQ(modifiers[0].AddValue, c.modifierAdd) << c.stars;
    }
    // The asset itself, shown without an owner, reads entry 0.
    EXPECT_EQ(asset.StarValue(four), 10.0f);
    EXPECT_EQ(asset.StarValue(std::vector<int>{}), 0);
    asset.CharacterStarStatModifiers.clear();
    EXPECT_TRUE(asset.GetCharacterStatModifiers(hero).empty());
}

TEST_F(BaseAbilityTests, DescriptionsCarryTheTriggersPrefix) {
    auto& asset = Probe("probe", TriggerType::None);
    const std::vector<std::pair<TriggerType, std::string>> prefixes = {
        {TriggerType::None, ""},
        {TriggerType::OnDeath, "<u>On Death:</u> "},
        {TriggerType::OnRoundStart, "<u>On Round Start:</u> "},
        {TriggerType::OnRoundEnd, "<u>On Round End:</u> "},
        {TriggerType::OnCombatStart, "<u>On Combat Start:</u> "},
        {TriggerType::OnCombatEnd, "<u>On Combat End:</u> "}};
    for (const auto& [trigger, prefix] : prefixes) {
        asset.TriggerType = trigger;
        asset.Description = "Hits hard.";
        EXPECT_EQ(asset.GetDescription(), prefix + "Hits hard.");
        // With an empty description the prefix stands alone, including its trailing space.
        asset.Description.clear();
        EXPECT_EQ(asset.GetDescription(), prefix);
    }
}

TEST_F(BaseAbilityTests, EachTriggerTypeFiresOnItsOwnEventOnlyAndStopsWithItsCharacter) {
    const TriggerType triggers[] = {TriggerType::None, TriggerType::OnRoundStart, TriggerType::OnRoundEnd,
                                    TriggerType::OnCombatStart, TriggerType::OnCombatEnd};
    std::vector<CharacterBase*> heroes;
    std::vector<std::shared_ptr<ProbeLog>> logsByTrigger;
    int column = -1;
    for (TriggerType trigger : triggers) {
        auto& probe = Probe("probe", trigger);
        logsByTrigger.push_back(probe.log);
        // The trigger number makes each hero's definition id distinct, and column-- puts them side
        // by side from x = -1 to x = -5.
        heroes.push_back(&Hero(AbilityDefinition("hero" + std::to_string(static_cast<int>(trigger)), Stats(), nullptr,
                                                 {&probe}),
                               1, {column--, 0, 0}));
    }
    const Quellor::Game::RoundData round;
    // Counts are in the order of triggers, so index 0 is the ability without a trigger and must
    // stay 0 throughout. Every event may raise exactly one of the other columns.
    const auto counts = [&] {
        std::vector<std::size_t> n;
        for (const auto& log : logsByTrigger) n.push_back(log->started.size());
        return n;
    };
    expedition->onRoundStart.Raise(0, round);
    EXPECT_EQ(counts(), (std::vector<std::size_t>{0, 1, 0, 0, 0}));
    expedition->onRoundEnd.Raise(0, round);
    EXPECT_EQ(counts(), (std::vector<std::size_t>{0, 1, 1, 0, 0}));
    // The combat-start trigger hangs on the event raised before the fight begins, not on the
    // moment isCombat turns true.
    combat->onBeforeCombatStart.Raise();
    EXPECT_EQ(counts(), (std::vector<std::size_t>{0, 1, 1, 1, 0}));
    combat->onCombatEnd.Raise(true);
    EXPECT_EQ(counts(), (std::vector<std::size_t>{0, 1, 1, 1, 1}));
    // Starts at 1 because the ability without a trigger has no activation, and started[0] would
    // read an empty vector.
    for (std::size_t i = 1; i < logsByTrigger.size(); ++i) {
        EXPECT_EQ(logsByTrigger[i]->started[0].character.Get(), heroes[i]) << i;
        EXPECT_FALSE(logsByTrigger[i]->started[0].cancellable) << i;
    }

    // A destroyed character's copies no longer listen.
    for (CharacterBase* hero : heroes) Engine::DestroyImmediate(&hero->gameObject());
    StepFrames(1);
    // All four events are raised again. The logs outlive the heroes through the shared pointers,
    // so a copy that was still subscribed would raise a count here.
    expedition->onRoundStart.Raise(1, round);
    expedition->onRoundEnd.Raise(1, round);
    combat->onBeforeCombatStart.Raise();
    combat->onCombatEnd.Raise(false);
    EXPECT_EQ(counts(), (std::vector<std::size_t>{0, 1, 1, 1, 1}));
}

TEST_F(BaseAbilityTests, ACombatStartTriggerRunsBeforeTheFightCountsAsRunning) {
    auto& probe = Probe("probe", TriggerType::OnCombatStart);
    Hero(AbilityDefinition("hero", Stats(), nullptr, {&probe}), 1, {-1, 0, 0});
    Enemy(Definition("dummy", BasicStats(5000)), {1, 0, 0});
    combat->StartCombat();
    // The trigger has run by the time StartCombat returns, with no frame in between, while
    // isCombat is still false. It turns true within the next 2.5 s and must not fire the trigger a
    // second time.
    ASSERT_EQ(probe.log->started.size(), 1u);
    EXPECT_FALSE(probe.log->started[0].fightWasRunning);
    EXPECT_FALSE(combat->isCombat);
    StepSeconds(2.5);
    EXPECT_TRUE(combat->isCombat);
    EXPECT_EQ(probe.log->started.size(), 1u);
}

TEST_F(BaseAbilityTests, ADeathTriggerIsHandedItsDeadOwner) {
    auto& probe = Probe("probe", TriggerType::OnDeath);
    CharacterBase& hero = Hero(AbilityDefinition("hero", Stats(), nullptr, {&probe}), 1, {-1, 0, 0});
    CharacterBase& other = Hero(Definition("other", BasicStats(100)), 1, {-2, 0, 0});
    Enemy(Definition("dummy", BasicStats(5000)), {1, 0, 0});
    combat->StartCombat();
    StepSeconds(2.5);
    ASSERT_TRUE(combat->isCombat);
    Quellor::Game::DamageData hit;
    hit.amount = 1000000;
    // A teammate dies first, to show that the trigger answers to its owner's death and not to just
    // any death. The damage is far above either hero's health, so one hit kills.
    other.TakeDamage(nullptr, hit);
    EXPECT_TRUE(probe.log->started.empty());
    hero.TakeDamage(nullptr, hit);
    ASSERT_EQ(probe.log->started.size(), 1u);
    EXPECT_EQ(probe.log->started[0].character.Get(), &hero);
    // The owner is passed in already dead, so an ability with this trigger cannot rely on a living
    // character.
    EXPECT_TRUE(probe.log->started[0].characterWasDead);
}

TEST_F(BaseAbilityTests, AStunDoesNotCancelATriggeredActivation) {
    auto& probe = Probe("probe", TriggerType::OnCombatStart);
    probe.waitSeconds = 1.0f;
    CharacterBase& hero = Hero(AbilityDefinition("hero", Stats(), nullptr, {&probe}), 1, {-1, 0, 0});
    Enemy(Definition("dummy", BasicStats(5000)), {1, 0, 0});
    combat->StartCombat();
    ASSERT_EQ(probe.log->started.size(), 1u);
    StepSeconds(0.3);
    // The stun comes 0.3 s into a wait of 1 s and lasts 2 s, so the activation must finish at
    // about 1.0 s while the hero is still stunned. Had the stun cancelled it, completed would stay
    // 0.
    hero.Stun(2.0f);
    StepSeconds(1.0);
    EXPECT_EQ(probe.log->completed, 1);
}

TEST_F(BaseAbilityTests, AnActiveAbilityNamingATriggerIsBothCastAndTriggered) {
    auto& probe = Probe("probe", TriggerType::OnCombatStart);
    probe.IsActive = true;
    Hero(AbilityDefinition("hero", Stats(50), &probe), 1, {-1, 0, 0});
    Enemy(Definition("dummy", BasicStats(5000)), {1, 0, 0});
    combat->StartCombat();
    StepSeconds(8);
    int triggered = 0, cast = 0;
    for (const Activation& a : probe.log->started) {
        // A cast happens in a running fight and can be cancelled; a triggered activation happens
        // before the fight and cannot.
        if (a.fightWasRunning && a.cancellable) ++cast;
        if (!a.fightWasRunning && !a.cancellable) ++triggered;
    }
    EXPECT_EQ(triggered, 1);
    EXPECT_GE(cast, 1);
    // The sum shows that no activation mixed the two kinds, such as a cast with a token that
    // cannot be cancelled.
    EXPECT_EQ(triggered + cast, static_cast<int>(probe.log->started.size()));
}

} // namespace
