// The bot builder's refresh loop and its scripted teams.
#include <gtest/gtest.h>

#include "game/battle/BotPlayerCreator.h"
#include "game/content/CharacterDatas.h"
#include "game/progression/CharacterSystem.h"
#include "tests/game/battle/BattleFixture.h"

namespace {

using Quellor::Game::BotPlayerCreator;
using Quellor::Game::RoundData;

class BotPlayerCreatorTests : public GameTests::BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        auto& hero = Definition("cheap", BasicStats(100));
        hero.gold = 1;
        datas.Characters = {&hero};
        auto& collection = Engine::GameObject::Create("Collection").AddComponent<Quellor::Game::CharacterSystem>();
        collection.characterDatas = &datas;
        collection.wholeCharacterDatas = &datas;
        StepFrames(1);
    }
    Quellor::Game::CharacterDatas datas;
};

TEST_F(BotPlayerCreatorTests, RefreshingNeverLeavesTheBotBelowZeroGold) {
    // Heroes at 1 gold: each bought step leaves a gold to pay or none; at 0 the bot is not charged.
    for (int roundGold : {1, 2, 3, 4, 7}) {
        BotPlayerCreator creator({"cheap"});
        RoundData round;
        const auto bot = creator.CreateBotPlayer(0, {roundGold}, {round}, BotPlayerCreator::BotDifficulty::Medium);
        EXPECT_EQ(creator.gold, 0) << roundGold << " gold";
        EXPECT_FALSE(bot.characters.empty()) << roundGold << " gold";
    }
}

TEST_F(BotPlayerCreatorTests, AScriptedTeamComesBackUnchangedWithoutSpendingGold) {
    RoundData round;
    round.enemyName = "Scripted";
    Quellor::Game::GameCharacterData record;
    record.characterId = "cheap";
    record.starCount = 3;
    record.coordinate = {2, 0, 0};
    round.enemyData = {record};
    BotPlayerCreator creator({"cheap"});
    const auto bot = creator.CreateBotPlayer(0, {5}, {round}, BotPlayerCreator::BotDifficulty::Medium);
    EXPECT_EQ(bot.playerName, "Scripted");
    ASSERT_EQ(bot.characters.size(), 1u);
    EXPECT_EQ(bot.characters[0].starCount, 3);
    EXPECT_EQ(creator.gold, 0);
}

TEST_F(BotPlayerCreatorTests, AnUnknownHeroInAnEnemyTeamIsSkippedAndTheRestArePlaced) {
    Quellor::Game::GameCharacterData known;
    known.characterId = "cheap";
    known.starCount = 1;
    known.coordinate = {1, 0, 0};
    Quellor::Game::GameCharacterData unknown = known;
    unknown.characterId = "nobody";
    unknown.coordinate = {1, 0, 1};
    enemies->CreateCharacters({unknown, known});
    ASSERT_EQ(enemies->LiveCharacters().size(), 1u);
    EXPECT_TRUE(logs->Contains("Unknown enemy hero 'nobody' skipped"));
}

} // namespace
