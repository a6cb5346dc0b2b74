// The round gold of a run: every round pays its level's gold once when it starts (rounds past the
// level's list pay its last entry), and a resumed round whose gold was paid before the run was
// closed is not paid again, while the rounds after it are.
#include <vector>

#include <gtest/gtest.h>

#include "game/battle/CombatManager.h"
#include "game/content/CampaignLevelData.h"
#include "game/expedition/ExpeditionManager.h"
#include "game/expedition/GameEconomyManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace Quellor::Game;

class RoundGoldTests : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        level.RoundGolds = {3, 5, 8};
        LoadTestScene([](Engine::Scene&) {});
        combat = &Engine::GameObject::Create("Combat").AddComponent<CombatManager>();
        expedition = &Engine::GameObject::Create("Expedition").AddComponent<ExpeditionManager>();
        economy = &Engine::GameObject::Create("Economy").AddComponent<GameEconomyManager>();
        expedition->levelData = &level;
        starts = expedition->onRoundStart.Subscribe([this](int round, const RoundData&) { started.push_back(round); });
    }
    // Ends the fight of the current round and waits for the next round's start.
    void NextRound() {
        combat->onCombatEnd.Raise(true);
        expedition->round += 1;
        expedition->EndRound();
        StepFrames(6);
    }

    CampaignLevelData level;
    CombatManager* combat = nullptr;
    ExpeditionManager* expedition = nullptr;
    GameEconomyManager* economy = nullptr;
    Engine::Subscription starts;
    std::vector<int> started;
};

TEST_F(RoundGoldTests, EachRoundPaysItsGoldOnceAndLaterRoundsPayTheLastEntry) {
    ASSERT_TRUE(RunUntil([this] { return !started.empty(); }, 60)) << "the run's first round starts";
    const std::vector<int> expected = {3, 5, 8, 8, 8};
    std::vector<int> paid = {economy->currentGold};
    for (std::size_t round = 1; round < expected.size(); ++round) {
        const int before = economy->currentGold;
        NextRound();
        ASSERT_EQ(started.back(), static_cast<int>(round));
        paid.push_back(economy->currentGold - before);
    }
    EXPECT_EQ(paid, expected);
    EXPECT_TRUE(economy->hasGainedLastRoundGold);
}

TEST_F(RoundGoldTests, AResumedRoundPaysOnlyWhenItsGoldWasNotPaidBeforeTheRunClosed) {
    struct Case {
        bool paidBeforeClosing;
        int goldAfterResumedStart;
    };
    // Round 1 pays 5.
    for (const Case c : {Case{true, 11}, Case{false, 16}}) {
        SCOPED_TRACE(c.paidBeforeClosing ? "paid before closing" : "not paid yet");
        // What the run save restores before the run starts: the round, its gold and the flag.
        economy->currentGold = 11;
        economy->hasGainedLastRoundGold = c.paidBeforeClosing;
        expedition->startingRound = 1;
        expedition->round = 1;
        int announced = -1;
        auto changes = economy->onGoldChanged.Subscribe([&](int gold) { announced = gold; });
        economy->OnRoundStart(1, RoundData{});
        EXPECT_EQ(economy->currentGold, c.goldAfterResumedStart);
        EXPECT_EQ(announced, economy->currentGold) << "the shop is told the gold either way";
        // A second start of the resumed round (the round's start raised twice) never pays twice.
        economy->OnRoundStart(1, RoundData{});
        EXPECT_EQ(economy->currentGold, c.goldAfterResumedStart);
        // The round after the resumed one pays as usual.
        combat->onCombatEnd.Raise(true);
        economy->OnRoundStart(2, RoundData{});
        EXPECT_EQ(economy->currentGold, c.goldAfterResumedStart + 8);
    }
}

} // namespace
