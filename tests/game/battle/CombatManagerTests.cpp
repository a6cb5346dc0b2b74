#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/battle/DamageData.h"
#include "tests/game/battle/BattleFixture.h"

namespace {

using Quellor::Game::CharacterBase;
using Quellor::Game::CombatHistory;
using Quellor::Game::CombatType;
using Quellor::Game::DamageData;

class CombatManagerTests : public GameTests::BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        expedition->SetPlayerHealth(3);
    }

    static DamageData Lethal() {
        DamageData hit;
        hit.amount = 1000;
        return hit;
    }
};

TEST_F(CombatManagerTests, TheFightStartsAfterTheLeadIn) {
    auto& def = Definition("h", BasicStats(50));
    Hero(def);
    Enemy(def);
    std::vector<std::string> seen;
    combat->onBeforeCombatStart.Subscribe(*combat, [&] { seen.push_back(combat->isCombat ? "before:on" : "before:off"); });
    combat->onCombatStart.Subscribe(*combat, [&] { seen.push_back(combat->isCombat ? "start:on" : "start:off"); });
    combat->StartCombat();
    EXPECT_EQ(seen, std::vector<std::string>{"before:off"});
    StepSeconds(1.9);
    EXPECT_FALSE(combat->isCombat);
    StepSeconds(0.2);
    EXPECT_EQ(seen, (std::vector<std::string>{"before:off", "start:on"}));
    StepSeconds(1.0);
    EXPECT_TRUE(combat->isCombat) << "two filled sides fight on";
}

TEST_F(CombatManagerTests, AnEmptySideEndsTheFightHalfASecondIn) {
    struct Case {
        bool players, enemies;
        bool win;
        int lives;
    };
    bool first = true;
    for (const Case& c : std::vector<Case>{{false, true, false, 2}, {true, false, true, 3}, {false, false, false, 2}}) {
        if (!first) {
            TearDown();
            SetUp();
        }
        first = false;
        auto& def = Definition("h", BasicStats(50));
        if (c.players) Hero(def);
        if (c.enemies) Enemy(def);
        std::vector<bool> ends;
        combat->onCombatEnd.Subscribe(*combat, [&](bool win) { ends.push_back(win); });
        combat->StartCombat();
        StepSeconds(2.1);
        EXPECT_TRUE(combat->isCombat);
        StepSeconds(0.5);
        EXPECT_FALSE(combat->isCombat);
        EXPECT_EQ(ends, std::vector<bool>{c.win});
        EXPECT_EQ(combat->combatResults, (std::vector<CombatHistory>{{CombatType::Player, c.win}}));
        EXPECT_EQ(expedition->PlayerHealth(), c.lives);
        EXPECT_EQ(expedition->round, 1);
    }
}

TEST_F(CombatManagerTests, TheLastDeathEndsTheFightInsideTheKillingHit) {
    auto& def = Definition("h", BasicStats(50));
    CharacterBase& hero = Hero(def);
    CharacterBase& foe = Enemy(def);
    combat->StartCombat();
    StepSeconds(2.1);
    ASSERT_TRUE(combat->isCombat);

    int lifeAtEnd = -1;
    combat->onCombatEnd.Subscribe(*combat, [&](bool win) {
        EXPECT_FALSE(win);
        lifeAtEnd = expedition->PlayerHealth();
        EXPECT_EQ(combat->combatResults.back(), (CombatHistory{CombatType::Player, false}));
    });
    DamageData hit = Lethal();
    hero.TakeDamage(&foe, hit);
    EXPECT_FALSE(combat->isCombat);
    EXPECT_EQ(lifeAtEnd, 2);
    EXPECT_TRUE(hero.IsDead()) << "the victim of the last hit is not reset to full health";

    // The fight is over: later hits do nothing and record nothing.
    DamageData late = Lethal();
    foe.TakeDamage(&hero, late);
    EXPECT_FALSE(foe.IsDead());
    EXPECT_EQ(combat->combatResults.size(), 1u);
    EXPECT_EQ(combat->WinCount(), 0);

    // The next round's set-up brings the hero back.
    expedition->StartRound();
    EXPECT_FLOAT_EQ(hero.CurrentHealth, 50);
}

TEST_F(CombatManagerTests, WinsOfBothRoundTypesCount) {
    combat->SetCombatResults({{CombatType::Monster, true}, {CombatType::Player, false}, {CombatType::Player, true}});
    EXPECT_EQ(combat->WinCount(), 2);
    combat->OnAllEnemyCharactersDied();
    EXPECT_EQ(combat->combatResults.size(), 3u) << "a report outside a fight is ignored";
}

} // namespace
