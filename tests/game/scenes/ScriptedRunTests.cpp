// Whole runs of the first campaign level played by the scripted player under a fixed seed, through
// the operations the shop and end screens call: the run's result, what it paid and what it saved,
// and a run closed mid-way and resumed with everything it held.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "BaseScripts/Runtime/CurrencyService/ICurrencyService.h"
#include "BaseScripts/Runtime/SaveService/ISaveService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/CombatManager.h"
#include "game/battle/GameCharacterManager.h"
#include "game/content/CharacterData.h"
#include "game/content/ItemData.h"
#include "game/content/StatModifier.h"
#include "game/expedition/ExpeditionEntity.h"
#include "game/expedition/ExpeditionHistoryEntity.h"
#include "game/expedition/ExpeditionManager.h"
#include "game/expedition/ExpeditionSaveSystem.h"
#include "game/expedition/GameEconomyManager.h"
#include "game/expedition/GamePowerUpManager.h"
#include "game/progression/RewardSystem.h"
#include "tests/support/EngineFixture.h"
#include "tools/player/ScriptedPlayer.h"

namespace {

using namespace Quellor::Game;
using Tovane::BaseServices::TovaneServices;

// A copy of what a hero on the board must keep across a restart. It holds values and no pointers,
// so it outlives the game objects it was read from; the defaulted comparison covers every field,
// items in order.
struct Hero {
    std::string id;
    int stars;
    Engine::Vector3Int cell;
    std::vector<std::string> items;
    bool operator==(const Hero&) const = default;
};

// Lists heroes in the order of LiveCharacters, so comparing two boards also compares that order.
std::vector<Hero> Board() {
    std::vector<Hero> heroes;
    for (const CharacterBase* hero : GameCharacterManager::Instance()->LiveCharacters()) {
        Hero h{hero->GetCharacterData()->id, hero->StarCount, hero->Coordinate(), {}};
        for (const auto& item : hero->EquippedItems()) h.items.push_back(item->id);
        heroes.push_back(std::move(h));
    }
    return heroes;
}

// Pairs each modifier's key and Id with its AddValue; its other values aren't part of the
// comparison.
std::vector<std::pair<std::string, float>> PowerUps() {
    std::vector<std::pair<std::string, float>> picks;
    for (const auto& [key, modifier] : GamePowerUpManager::Instance()->PlayerPowerUps())
        picks.emplace_back(key + ":" + modifier.Id, modifier.AddValue);
    return picks;
}

int Balance(const std::string& currency) { return TovaneServices::CurrencyService()->GetCurrency(currency); }

class ScriptedRunTests : public TestSupport::EngineFixture {};

TEST_F(ScriptedRunTests, TheFirstLevelIsWonInThreeRoundsWithItsRewardsPaidAndTheRunClosed) {
    TestSupport::ScriptedPlayer player(App());
    ASSERT_TRUE(player.Open()) << player.Stall();
    ExpeditionManager& run = player.Run();
    // Read before the run, so that the rewards paid at the end are compared with a table the run
    // had no hand in.
    const std::vector<RewardData> table = RewardSystem::Instance()->GetExpeditionRewards(0);
    int goldReward = 0;
    // Only gold entries add their count, others add zero: gold 40 and hero cards 3 would give 40.
    for (const RewardData& reward : table) goldReward += reward.RewardId == "gold" ? reward.Count : 0;
    // With no gold in the table, the balance check at the end would pass even if nothing were
    // paid.
    ASSERT_GT(goldReward, 0) << "the first level pays menu gold";
    const int gold = Balance("gold");
    const int gems = Balance("gem");

    ASSERT_TRUE(player.PlayToEnd()) << player.Stall();
    EXPECT_TRUE(run.IsGameCompleted());
    EXPECT_EQ(player.FightsPlayed(), 3);
    EXPECT_EQ(CombatManager::Instance()->WinCount(), run.MaxWinCount());
    EXPECT_EQ(run.PlayerHealth(), run.PlayerMaxHealth()) << "no fight of the first level was lost";
    EXPECT_EQ(run.Rewards, table);
    EXPECT_EQ(Balance("gold"), gold + goldReward);
    EXPECT_EQ(Balance("gem"), gems);

    // Gives the save time to be written before it is read.
    StepSeconds(1.0);
    ExpeditionSaveSystem& save = *ExpeditionSaveSystem::Instance();
    // The finished run stays readable in the save with isCompleted set, but no longer counts as a
    // run to resume.
    EXPECT_FALSE(save.HasExpeditionData());
    EXPECT_TRUE(save.GetExpeditionData()->isCompleted);
    ASSERT_EQ(save.GetExpeditionHistoryData()->historyDatas.size(), 1u);
    EXPECT_EQ(save.GetExpeditionHistoryData()->historyDatas.back().health, run.PlayerMaxHealth());
    EXPECT_EQ(save.GetExpeditionHistoryData()->historyDatas.back().winCount, 1)
        << "the history counts wins over bots, and only the third round's opponent is one";
    // Reads the stored text itself, since the object checked above could be right in memory
    // without having been written.
    const std::string stored = TovaneServices::SaveService()->LoadData(ExpeditionEntity::Key);
    EXPECT_NE(stored.find("\"isCompleted\":true"), std::string::npos) << stored;
}

TEST_F(ScriptedRunTests, ARunClosedAfterItsFirstFightResumesWithItsHeroesGoldLivesPowerUpsAndRound) {
    // Held by pointer so that the player can be destroyed before the application it was built on
    // restarts.
    auto player = std::make_unique<TestSupport::ScriptedPlayer>(App());
    ASSERT_TRUE(player->Open()) << player->Stall();
    player->Shop();
    ASSERT_TRUE(player->FightAndContinue()) << player->Stall();
    player->Shop();
    // The first level offers no power-up; the pick the window would make is made here.
    GamePowerUpManager::Instance()->AddPlayerPowerUp(1, StatModifier("physical_damage", 3.0f, 0.0f));
    StepSeconds(1.0);
    // A restart with a save still pending could lose the last changes, and the comparison below
    // would then fail for the wrong reason.
    ASSERT_FALSE(ExpeditionSaveSystem::Instance()->IsSavePending());
    const std::vector<Hero> board = Board();
    ASSERT_GE(board.size(), 2u) << "the starting hero and one bought";
    const int gold = GameEconomyManager::Instance()->currentGold;
    const int lives = player->Run().PlayerHealth();
    const int round = player->Run().round;
    // Rounds count from zero, so one finished fight leads to round 1.
    ASSERT_EQ(round, 1);
    const auto powerUps = PowerUps();

    // The old player goes first, then the application; the new player is built on the new one.
    player.reset();
    RestartApplication();
    player = std::make_unique<TestSupport::ScriptedPlayer>(App());
    ASSERT_TRUE(player->Open()) << player->Stall();
    EXPECT_EQ(player->Run().StartingRound(), round);
    EXPECT_EQ(player->Run().round, round);
    EXPECT_EQ(Board(), board);
    EXPECT_EQ(GameEconomyManager::Instance()->currentGold, gold) << "the round's gold is not paid twice";
    EXPECT_EQ(player->Run().PlayerHealth(), lives);
    EXPECT_EQ(PowerUps(), powerUps);
    // The result of the fight before the restart has been restored, not just the round number.
    EXPECT_EQ(CombatManager::Instance()->CombatResults().size(), 1u);

    ASSERT_TRUE(player->PlayToEnd()) << player->Stall();
    EXPECT_TRUE(player->Run().IsGameCompleted());
    // The new player counts only its own fights, so the one fought before the restart is added:
    // two more fights would make three results.
    EXPECT_EQ(player->FightsPlayed() + 1, static_cast<int>(CombatManager::Instance()->CombatResults().size()));
}

} // namespace
