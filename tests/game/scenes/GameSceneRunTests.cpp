// The battle scene entered the way the game enters it (the first campaign level through the level
// service), driven headless through its public operations: whole runs to their rewards and
// history, a run saved and resumed, and the run save's handling of late requests and damaged saves.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BaseScripts/Runtime/CurrencyService/ICurrencyService.h"
#include "BaseScripts/Runtime/LevelService/ILevelService.h"
#include "BaseScripts/Runtime/SaveService/ISaveService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/core/Core.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/CombatManager.h"
#include "game/battle/GameCharacterManager.h"
#include "game/content/CampaignLevelData.h"
#include "game/content/CharacterData.h"
#include "game/content/ConfigDatabase.h"
#include "game/expedition/ExpeditionEntity.h"
#include "game/expedition/ExpeditionHistoryEntity.h"
#include "game/expedition/ExpeditionManager.h"
#include "game/expedition/ExpeditionSaveSystem.h"
#include "game/expedition/GameEconomyManager.h"
#include "game/online/QuellorAnalytics.h"
#include "game/content/ExpeditionRewardDatas.h"
#include "game/content/ExpeditionRewards.h"
#include "game/progression/RewardSystem.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace Quellor::Game;

struct Placed {
    std::string id;
    int stars;
    Engine::Vector3Int cell;
    bool operator==(const Placed&) const = default;
};

class GameSceneRunTests : public TestSupport::EngineFixture {
protected:
    // The base scene; its services load the first level's battle scene and the run starts.
    // `adjust` sets up a level of its own to play instead of the first level.
    void Open(const std::function<void(CampaignLevelData&)>& adjust = {}) {
        GameScenes::RegisterAll();
        Engine::SceneManager::LoadScene(GameScenes::BaseSceneIndex);
        ASSERT_TRUE(RunUntil([] { return ExpeditionManager::Instance() != nullptr; }, 600));
        run = ExpeditionManager::Instance();
        // These tests are about the run's flow, so the enemy side stays empty (the bot has no gold
        // and no scripted team): a board with heroes wins at once and an empty one loses.
        if (adjust) {
            customLevel = std::make_unique<CampaignLevelData>();
            customLevel->RoundGolds = {0};
            customLevel->startingCharacters = {ConfigDatabase::Game().FindCharacter("barbarian")};
            adjust(*customLevel);
        } else {
            customLevel = std::make_unique<CampaignLevelData>(*run->GetCurrentLevelData());
            customLevel->possibleEnemyHeroes.clear();
            customLevel->RoundGolds = {0};
            for (RoundData& round : customLevel->RoundDatas) {
                round.isMonsterRound = false;
                round.enemyData.clear();
                round.shopDatas.clear(); // the bot would buy what a scripted shop step offers
            }
        }
        run->levelData = customLevel.get();
        roundStarts = run->onRoundStart.Subscribe([this](int, const RoundData&) { ++started; });
        ASSERT_TRUE(RunUntil([this] { return started > 0; }, 120));
        combat = CombatManager::Instance();
        roster = GameCharacterManager::Instance();
        economy = GameEconomyManager::Instance();
        save = ExpeditionSaveSystem::Instance();
    }

    void PlayShortLevel(const std::vector<bool>& fights, int lives, bool rewarded);

    // Closing and reopening the game: the run's objects go with the old application.
    void Restart() {
        roundStarts = {};
        started = 0;
        RestartApplication();
    }

    void TearDown() override {
        roundStarts = {};
        EngineFixture::TearDown();
    }

    // Buys a hero through the economy and the roster, as the shop does.
    void Buy(const std::string& id) {
        const CharacterData* hero = ConfigDatabase::Game().FindCharacter(id);
        ASSERT_NE(hero, nullptr);
        economy->GainGold(hero->gold);
        economy->SpendGold(hero->gold);
        ASSERT_NE(roster->CreateCharacter(hero), nullptr);
    }

    // One fight from the combat button to its end; no enemy is placed, so a board with heroes
    // wins and an empty one loses.
    void Fight(bool win) {
        if (!win)
            for (CharacterBase* hero : roster->LiveCharacters()) roster->SellCharacter(*hero);
        else if (roster->LiveCharacters().empty())
            Buy("barbarian");
        const std::size_t before = combat->CombatResults().size();
        run->SwitchToCombat(); // the intro starts the fight
        ASSERT_TRUE(RunUntil([&] { return combat->CombatResults().size() > before && !combat->isCombat; }, 600));
        ASSERT_EQ(combat->CombatResults().back().hasWin, win);
    }

    // The combat-end screen's continue button.
    void Continue() {
        if (run->IsGameCompleted()) return;
        const int before = started;
        run->EndRound();
        ASSERT_TRUE(RunUntil([&] { return started > before; }, 30));
    }

    std::vector<Placed> Board() const {
        std::vector<Placed> placed;
        for (const CharacterBase* hero : roster->LiveCharacters())
            placed.push_back({hero->GetCharacterData()->id, hero->StarCount, hero->Coordinate()});
        return placed;
    }

    static Tovane::BaseServices::SaveServices::ISaveService& Save() {
        return *Tovane::BaseServices::TovaneServices::SaveService();
    }

    ExpeditionManager* run = nullptr;
    CombatManager* combat = nullptr;
    GameCharacterManager* roster = nullptr;
    GameEconomyManager* economy = nullptr;
    ExpeditionSaveSystem* save = nullptr;
    Engine::Subscription roundStarts;
    int started = 0;
    std::unique_ptr<CampaignLevelData> customLevel;
    ExpeditionRewardDatas rewardTable;

    // Every level pays `rewards` and `exp` experience.
    void UseRewards(std::vector<RewardData> rewards, int exp) {
        rewardTable.expeditionRewardsList = {ExpeditionRewards{std::move(rewards)}};
        rewardTable.expeditionExperienceList = {exp};
        RewardSystem::Instance()->expeditionRewardDatas = &rewardTable;
    }
};

TEST_F(GameSceneRunTests, AWonRunEndsAtItsLastWinWithRewardsCupsAnalyticsAndHistory) {
    Open();
    ASSERT_EQ(run->MaxWinCount(), 3);
    EXPECT_EQ(run->PlayerHealth(), run->PlayerMaxHealth());
    EXPECT_EQ(roster->LiveCharacters().size(), 1u) << "the level's starting hero";
    UseRewards({RewardData("gold", std::nullopt, 50)}, 10);
    std::optional<std::vector<int>> ended;
    auto endedSub = QuellorAnalytics::OnExpeditionEnded().Subscribe(
        [&](int health, int cup, int level) { ended = std::vector<int>{health, cup, level}; });
    const int goldBefore = Tovane::BaseServices::TovaneServices::CurrencyService()->GetCurrency("gold");

    for (int fight = 0; fight < 3; ++fight) {
        SCOPED_TRACE(fight);
        EXPECT_EQ(run->CurrentState, ExpeditionState::Shop);
        Fight(true);
        EXPECT_EQ(run->round, fight + 1);
        EXPECT_EQ(run->CurrentState, ExpeditionState::EndScreen);
        Continue();
    }
    EXPECT_TRUE(run->IsGameCompleted()) << "three wins end a five-round level";
    const std::vector<RewardData> expected{{"gold", std::nullopt, 50}, {"exp", std::nullopt, 10}};
    EXPECT_EQ(run->Rewards, expected);
    ASSERT_NE(RewardSystem::Instance()->CollectedExpeditionRewardDatas(), nullptr);
    EXPECT_EQ(*RewardSystem::Instance()->CollectedExpeditionRewardDatas(), expected);
    EXPECT_EQ(Tovane::BaseServices::TovaneServices::CurrencyService()->GetCurrency("gold"), goldBefore + 50);
    ASSERT_TRUE(ended.has_value());
    EXPECT_EQ(*ended, (std::vector<int>{3, 3, 0})) << "the cup parameter carries the wins";

    ASSERT_EQ(save->GetExpeditionHistoryData()->historyDatas.size(), 1u);
    const auto& entry = save->GetExpeditionHistoryData()->historyDatas.back();
    EXPECT_EQ(entry.health, 3);
    int botWins = 0;
    for (const CombatHistory& h : combat->CombatResults()) botWins += h.hasWin && h.combatType == CombatType::Player;
    EXPECT_EQ(entry.winCount, botWins);
    EXPECT_FALSE(save->HasExpeditionData());
    EXPECT_TRUE(save->GetExpeditionData()->isCompleted);
}

// A short level played to its end: the fights in order, then what the run and its history hold.
void GameSceneRunTests::PlayShortLevel(const std::vector<bool>& fights, int lives, bool rewarded) {
    Open([&fights](CampaignLevelData& level) {
        level.RoundDatas.resize(fights.size());
        level.MaxHealth = 3;
        level.MaxWinCount = 3;
    });
    UseRewards({}, 10);
    for (bool win : fights) {
        Fight(win);
        Continue();
    }
    EXPECT_TRUE(run->IsGameCompleted());
    EXPECT_EQ(run->PlayerHealth(), lives);
    EXPECT_EQ(run->Rewards.empty(), !rewarded);
    ASSERT_FALSE(save->GetExpeditionHistoryData()->historyDatas.empty());
    EXPECT_EQ(save->GetExpeditionHistoryData()->historyDatas.back().health, 0);
}

TEST_F(GameSceneRunTests, ALostLastRoundWithLivesLeftIsRewardedWhileTheHistoryHoldsNoLives) {
    PlayShortLevel({true, false}, 2, true);
}

TEST_F(GameSceneRunTests, LosingEveryLifeEndsTheRunWithoutRewards) { PlayShortLevel({false, false, false}, 0, false); }

TEST_F(GameSceneRunTests, AResumedRunHasTheSameHeroesGoldLivesAndRound) {
    Open();
    Buy("archer");
    Fight(true);
    Continue();
    economy->GainGold(7);
    StepSeconds(1.0);
    ASSERT_FALSE(save->IsSavePending());
    const std::vector<Placed> board = Board();
    const int gold = economy->currentGold;
    const int lives = run->PlayerHealth();
    ASSERT_EQ(run->round, 1);

    Restart();
    Open();
    EXPECT_EQ(run->StartingRound(), 1);
    EXPECT_EQ(run->round, 1);
    EXPECT_EQ(Board(), board);
    EXPECT_EQ(economy->currentGold, gold);
    EXPECT_EQ(run->PlayerHealth(), lives);
    EXPECT_EQ(combat->CombatResults().size(), 1u);
}

TEST_F(GameSceneRunTests, ARequestInTheFrameOfAWriteIsWrittenAfterIt) {
    Open();
    ASSERT_TRUE(RunUntil([this] { return save->lastSaveTime > 0 && !save->IsSavePending(); }, 120));
    // Still the frame of that write: the same game time as the snapshot just taken.
    economy->currentGold = 77;
    save->SaveExpeditionData();
    StepSeconds(1.0);
    EXPECT_FALSE(save->IsSavePending());
    EXPECT_EQ(save->GetExpeditionData()->gold, 77);
}

TEST_F(GameSceneRunTests, ADamagedSaveRestoresWhatItCan) {
    Open();
    Buy("archer");
    StepSeconds(1.0);
    const std::vector<Placed> board = Board();
    ASSERT_EQ(board.size(), 2u);
    ExpeditionEntity& stored = *save->GetExpeditionData();
    GameCharacterData gone;
    gone.characterId = "retired_hero";
    gone.starCount = 2;
    gone.coordinate = {-4, 0, 1};
    stored.characterDatas.insert(stored.characterDatas.begin() + 1, gone);
    stored.combatResults.reset();
    Save().SetTypeData(stored);
    ASSERT_NE(Save().LoadData(ExpeditionEntity::Key).find("\"combatResults\":null"), std::string::npos);

    Restart();
    Open();
    EXPECT_EQ(Board(), board);
    EXPECT_TRUE(logs->Contains("retired_hero"));
    EXPECT_EQ(Engine::FindObjectsOfType<CharacterBase>().size(), board.size()) << "nothing left on the board";
    EXPECT_TRUE(combat->CombatResults().empty());
}

} // namespace
