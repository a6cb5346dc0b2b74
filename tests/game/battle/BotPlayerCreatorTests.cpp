// The bot builder's refresh loop, its scripted teams and its merges of equal heroes.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/battle/BotPlayerCreator.h"
#include "game/battle/IItemCatalogue.h"
#include "game/content/CharacterDatas.h"
#include "game/content/ItemData.h"
#include "game/progression/CharacterSystem.h"
#include "tests/game/battle/BattleFixture.h"

namespace {

using Quellor::Game::BotPlayerCreator;
using Quellor::Game::GameCharacterData;
using Quellor::Game::ItemData;
using Quellor::Game::RoundData;

// A catalogue of the items the merge tests hand out, by id.
class FixedCatalogue : public Engine::Component, public Quellor::Game::IItemCatalogue {
public:
    // The pointers are borrowed from the test, so a lookup holds only while the test's items are
    // alive.
    std::vector<const ItemData*> known;
    const ItemData* GetItemDataById(std::string_view id) const override {
        for (const ItemData* item : known)
            if (item->id == id) return item;
        return nullptr;
    }
    // The catalogue is found through the provider slot, not passed to the creator, and it must be
    // withdrawn on destruction so that the slot does not keep a dead component for a later test.
    void Awake() override { Engine::ProviderSlot<IItemCatalogue>::Provide(*this, *this); }
    void OnDestroy() override { Engine::ProviderSlot<IItemCatalogue>::Withdraw(*this); }
};

GameCharacterData Record(const std::string& id, int stars, std::vector<std::string> items = {}) {
    GameCharacterData record;
    record.characterId = id;
    record.starCount = stars;
    record.itemdIds = std::move(items);
    return record;
}

// The team as "id:stars[items]" in list order.
std::vector<std::string> Team(const std::vector<GameCharacterData>& characters) {
    // A record of hero a with 2 stars and items x and y becomes "a:2 x y". Records and items keep
    // their list order, so the comparisons below also check which copy survives and where it
    // stands.
    std::vector<std::string> team;
    for (const GameCharacterData& c : characters) {
        std::string line = c.characterId + ":" + std::to_string(c.starCount);
        for (const std::string& item : c.itemdIds) line += " " + item;
        team.push_back(line);
    }
    return team;
}

// Supplies a hero collection that holds one definition, "cheap" at 1 gold, so the number of copies
// a bot can afford equals its gold.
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
        // The data lists are assigned before this frame runs, so the collection already has its
        // heroes when it is first stepped.
        StepFrames(1);
    }
    Quellor::Game::CharacterDatas datas;
};

TEST_F(BotPlayerCreatorTests, RefreshingNeverLeavesTheBotBelowZeroGold) {
    // Heroes at 1 gold: each bought step leaves a gold to pay or none; at 0 the bot is not charged.
    for (int roundGold : {1, 2, 3, 4, 7}) {
        // A new creator for each amount keeps gold and heroes from one case out of the next.
        BotPlayerCreator creator({"cheap"});
        RoundData round;
        // The gold list runs parallel to the round list, and the first argument is the index of
        // the round the bot is built for.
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
    // Three stars on a single hero is what the script asked for, so the count and the stars
    // together show that the record was passed through.
    ASSERT_EQ(bot.characters.size(), 1u);
    EXPECT_EQ(bot.characters[0].starCount, 3);
    EXPECT_EQ(creator.gold, 0);
}

TEST_F(BotPlayerCreatorTests, AnUnknownHeroInAnEnemyTeamIsSkippedAndTheRestArePlaced) {
    Quellor::Game::GameCharacterData known;
    known.characterId = "cheap";
    known.starCount = 1;
    known.coordinate = {1, 0, 0};
    // Copied from the known hero and then moved to another cell, so the id is the reason for the
    // skip and not a clash over one place.
    Quellor::Game::GameCharacterData unknown = known;
    unknown.characterId = "nobody";
    unknown.coordinate = {1, 0, 1};
    // The unknown hero goes first: the known one is placed only if the loop carries on after the
    // skip.
    enemies->CreateCharacters({unknown, known});
    ASSERT_EQ(enemies->LiveCharacters().size(), 1u);
    EXPECT_TRUE(logs->Contains("Unknown enemy hero 'nobody' skipped"));
}

// Pins the scan order of one merge pass. A hero compares its current stars with the records after
// it, so growth inside the pass counts for later records but not for earlier ones.
TEST_F(BotPlayerCreatorTests, OnePassMergesEqualHeroesAndAGrownHeroTakesAFurtherCopyOfItsNewStars) {
    struct Case {
        const char* name;
        std::vector<GameCharacterData> before;
        std::vector<std::string> after;
    };
    // In "1+1 then 2" the first record grows to 2, goes on scanning and takes the last record,
    // giving 3. With the 2 in front, it finds no equal at its turn, and the pair behind it becomes
    // 2 too late, leaving 2 and 2.
    const Case cases[] = {
        {"two one-star copies", {Record("a", 1), Record("a", 1)}, {"a:2"}},
        {"a third copy waits for another one-star copy", {Record("a", 1), Record("a", 1), Record("a", 1)}, {"a:2", "a:1"}},
        {"1+1 then 2 gives 3 in one pass", {Record("a", 1), Record("a", 1), Record("a", 2)}, {"a:3"}},
        {"a pair made behind the scan waits", {Record("a", 2), Record("a", 1), Record("a", 1)}, {"a:2", "a:2"}},
        {"different heroes or stars stay apart", {Record("a", 1), Record("b", 1), Record("a", 2)}, {"a:1", "b:1", "a:2"}},
        {"items join the survivor up to two", {Record("a", 1, {"x"}), Record("b", 1), Record("a", 1, {"y"})}, {"a:2 x y", "b:1"}},
        {"a lone hero", {Record("a", 1)}, {"a:1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BotPlayerCreator creator({"cheap"});
        creator.characters = c.before;
        // Called once per case, since a second pass would hide the pairs that are meant to wait.
        creator.MergeCharacters();
        EXPECT_EQ(Team(creator.characters), c.after);
        // No case hands a survivor more than two items, so nothing may be left over for the bot's
        // own list.
        EXPECT_TRUE(creator.items.empty());
    }
    // The pair left behind merges at the next call, as every shop step ends with one.
    BotPlayerCreator creator({"cheap"});
    // The first call turns 2, 1, 1 into 2, 2 and the second turns that into 3.
    creator.characters = {Record("a", 2), Record("a", 1), Record("a", 1)};
    creator.MergeCharacters();
    creator.MergeCharacters();
    EXPECT_EQ(Team(creator.characters), std::vector<std::string>{"a:3"});
}

// Covers the overflow of a merge: the survivor keeps its own x and y, and z from the absorbed copy
// moves to the creator's item list instead of being lost.
TEST_F(BotPlayerCreatorTests, TheItemsAFullSurvivorCannotHoldWaitForAHeroOfTheirRole) {
    ItemData z;
    z.id = "z";
    z.bestRole = Quellor::Game::CharacterRole::PhysicalTank;
    // Records carry item ids while the creator's list holds item pointers, so the leftover id "z"
    // has to be looked up in a catalogue. The ids x and y stay on the hero and need no entry.
    auto& catalogue = Engine::GameObject::Create("Catalogue").AddComponent<FixedCatalogue>();
    catalogue.known = {&z};
    BotPlayerCreator creator({"cheap"});
    creator.characters = {Record("a", 1, {"x", "y"}), Record("a", 1, {"z"})};
    creator.MergeCharacters();
    EXPECT_EQ(Team(creator.characters), std::vector<std::string>{"a:2 x y"});
    ASSERT_EQ(creator.items.size(), 1u);
    // Compares addresses: the list refers to the catalogue's own item, not to a copy.
    EXPECT_EQ(creator.items[0], &z);
}

TEST_F(BotPlayerCreatorTests, ABotShoppingOneHeroBuildsItsCopiesUpIntoStars) {
    // Only one hero on offer at 1 gold: every copy bought is merged at the end of its shop step.
    BotPlayerCreator creator({"cheap"});
    RoundData round;
    round.closeShopAfterShopDatas = true;
    Quellor::Game::ShopData step;
    step.shopType = Quellor::Game::ShopType::CharacterShop;
    // Three offers match the first round's 3 gold. In the second round the same step is limited by
    // its 1 gold to one copy.
    step.itemCount = 3;
    step.isOneSelection = false;
    round.shopDatas = {step};
    const auto bot = creator.CreateBotPlayer(0, {3}, {round}, BotPlayerCreator::BotDifficulty::Medium);
    // Three copies bought in one step: 1+1 merge to 2, the third stays at 1.
    EXPECT_EQ(Team(bot.characters), (std::vector<std::string>{"cheap:2", "cheap:1"}));
    // The fourth copy makes the list 2, 1, 1. The leading 2 finds no equal, then the two ones
    // merge behind it, which gives 2 and 2.
    const auto four = creator.CreateBotPlayer(1, {3, 1}, {round, round}, BotPlayerCreator::BotDifficulty::Medium);
    // The fourth copy makes a second two-star behind the scan: it waits for the bot's next step.
    EXPECT_EQ(Team(four.characters), (std::vector<std::string>{"cheap:2", "cheap:2"}));
}

} // namespace
