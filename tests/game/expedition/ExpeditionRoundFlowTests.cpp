#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "game/battle/CombatManager.h"
#include "game/expedition/ExpeditionManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using Quellor::Game::CombatManager;
using Quellor::Game::ExpeditionManager;
using Quellor::Game::RoundData;

class ExpeditionRoundFlowTests : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        LoadTestScene([](Engine::Scene&) {});
        combat = &Engine::GameObject::Create("Combat").AddComponent<CombatManager>();
        expedition = &Engine::GameObject::Create("Expedition").AddComponent<ExpeditionManager>();
        StepFrames(1);
    }

    CombatManager* combat = nullptr;
    ExpeditionManager* expedition = nullptr;
};

TEST_F(ExpeditionRoundFlowTests, TheCombatSwitchIsAnnouncedOnceUntilTheFightStarts) {
    int switches = 0;
    auto subscription = expedition->onSwitchToCombat.Subscribe([&](int, const RoundData&) { ++switches; });
    expedition->SwitchToCombat();
    expedition->SwitchToCombat();
    EXPECT_EQ(switches, 1);

    combat->onCombatStart.Raise();
    expedition->SwitchToCombat();
    EXPECT_EQ(switches, 2);
}

TEST_F(ExpeditionRoundFlowTests, EndRoundAnnouncesTheRoundEndThenTheNextRoundFiveFramesLater) {
    std::vector<int> order;
    auto ends = expedition->onRoundEnd.Subscribe([&](int round, const RoundData&) { order.push_back(100 + round); });
    auto starts = expedition->onRoundStart.Subscribe([&](int round, const RoundData&) { order.push_back(round); });
    expedition->round = 3;
    expedition->EndRound();
    EXPECT_EQ(order, std::vector<int>{103});
    StepFrames(4);
    EXPECT_EQ(order.size(), 1u);
    StepFrames(2);
    EXPECT_EQ(order, (std::vector<int>{103, 3}));
}

TEST_F(ExpeditionRoundFlowTests, AFailingRoundEndHandlerIsLoggedAndTheNextRoundDoesNotStart) {
    int starts = 0;
    auto failing = expedition->onRoundEnd.Subscribe([](int, const RoundData&) { throw std::runtime_error("boom"); });
    auto started = expedition->onRoundStart.Subscribe([&](int, const RoundData&) { ++starts; });
    expedition->EndRound();
    StepFrames(8);
    EXPECT_EQ(starts, 0);
    EXPECT_TRUE(logs->Contains("Error in EndRound: boom"));
}

} // namespace
