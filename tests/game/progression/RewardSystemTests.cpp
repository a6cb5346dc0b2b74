/*
 * Checks how rewards are worked out and paid, against the services the economy fixture starts.
 * Rewards are read from the expedition table by level or handed straight to ClaimRewards, and the
 * tests then look at the currency, card, ingredient and chest services for what arrived. The
 * fixture's table can be edited inside a test, and the log is the witness for inputs that are
 * refused.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/game/progression/EconomyFixture.h"

namespace {

using namespace Quellor::Game;
using RewardList = std::vector<RewardData>;

class RewardSystemTests : public GameTests::EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        StartSystems();
    }
    // Whether the currency service has ever seen the id (CanPurchase of 0 is false only then).
    static bool HasBalance(const std::string& id) { return Currency().CanPurchase(id, 0); }
};

TEST_F(RewardSystemTests, ExpeditionRewardsFollowTheLevelTableAndItsLastEntryPastTheEnd) {
    // Puts a gem in the last entry, so a level that falls back on it can be told from the others.
    expedition.expeditionRewardsList[2].expeditionRewards = {RewardData("gem", std::nullopt, 3)};
    struct Case {
        int level;
        RewardList expected;
    };
    // The exp part is 10 per level counted from one and stops growing with the table: level 2
    // gives 30, and level 7 still gives 30.
    const std::vector<Case> cases = {
        {0, {RewardData("gold", std::nullopt, 10), RewardData("exp", std::nullopt, 10)}},
        {1, {RewardData("exp", std::nullopt, 20)}},
        {2, {RewardData("gem", std::nullopt, 3), RewardData("exp", std::nullopt, 30)}},
        {7, {RewardData("gem", std::nullopt, 3), RewardData("exp", std::nullopt, 30)}},
    };
    for (const Case& c : cases) EXPECT_EQ(Rewards().GetExpeditionRewards(c.level), c.expected) << "level " << c.level;

    // Only the upper end falls back on an entry; a negative level gives an empty list and a log
    // line.
    EXPECT_TRUE(Rewards().GetExpeditionRewards(-1).empty());
    EXPECT_TRUE(logs->Contains("Invalid expedition index: -1. Returning empty rewards list."));
    // Comes last because it destroys the table. Level 0 was valid above, so the empty result can
    // only come from the missing entries.
    expedition.expeditionRewardsList.clear();
    EXPECT_TRUE(Rewards().GetExpeditionRewards(0).empty());
    EXPECT_TRUE(logs->Contains("Expedition rewards data is not set or empty."));
}

TEST_F(RewardSystemTests, EachKindIsPaidToItsOwner) {
    // Repeated ids in one claim add up: gold 50 + 50 makes 100, and x_herb 2 + 1 makes 3.
    Rewards().ClaimRewards({
        RewardData("gold", std::nullopt, 50),
        RewardData("gold", std::nullopt, 50),
        RewardData("gem", std::nullopt, 4),
        RewardData("exp", std::nullopt, 30),
        RewardData("character", std::string("cultist"), 6),
        RewardData("ingredient", std::string("x_herb"), 2),
        RewardData("ingredient", std::string("x_herb"), 1),
    });
    EXPECT_EQ(Currency().GetCurrency("gold"), 100);
    EXPECT_EQ(Currency().GetCurrency("gem"), 4);
    EXPECT_EQ(Currency().GetCurrency("exp"), 30);
    EXPECT_EQ(Currency().GetCurrencyForUI("gold"), 100) << "paid without display lag";
    EXPECT_EQ(Characters().GetCardCount("cultist"), 6);
    EXPECT_EQ(Potions().GetEntity().ingredients.At("x_herb"), 3);
}

TEST_F(RewardSystemTests, AChestRewardGivesOneChestWhateverTheCount) {
    Rewards().ClaimRewards({RewardData("rare_chest", std::nullopt, 3)});
    // An assertion that stops the test, since the next lines index the first chest.
    ASSERT_EQ(Chests().GetChestDatas().size(), 1u);
    EXPECT_EQ(Chests().GetChestDatas()[0].chestId, "rare_chest");
    EXPECT_EQ(Chests().GetChestDatas()[0].type, ChestType::Rare);
}

TEST_F(RewardSystemTests, IdsThatAreNotCurrenciesNeverGetABalance) {
    Rewards().ClaimRewards({
        RewardData("Gold", std::nullopt, 50),
        RewardData("silver", std::nullopt, 5),
        RewardData("gold ", std::nullopt, 5),
        RewardData("character", std::string("archer"), 1),
        RewardData("ingredient", std::string("y_herb"), 1),
    });
    // Covers reward kinds and item ids as well as misspelt currencies, so a payment sent to the
    // wrong service would show up as a balance.
    for (const char* id : {"Gold", "silver", "gold ", "character", "ingredient", "archer", "y_herb"})
        EXPECT_FALSE(HasBalance(id)) << id;
    EXPECT_FALSE(HasBalance("gold")) << "an id differing from \"gold\" only in case pays nothing";
}

TEST_F(RewardSystemTests, ConfigurationsAreFoundByTheFirstIdThatContainsTheKey) {
    // Both small_chest and rare_chest contain this key; the earlier one in the configuration wins.
    EXPECT_EQ(Rewards().GetRewardConfigById("chest")->Id, "small_chest");
    EXPECT_EQ(Rewards().GetRewardConfigById("rare")->Id, "rare_chest");
    EXPECT_EQ(Rewards().GetRewardConfigById("gold")->Id, "gold");
    EXPECT_EQ(Rewards().GetRewardConfigById("Chest"), nullptr) << "case-sensitive";
    EXPECT_EQ(Rewards().GetRewardConfigById("medium"), nullptr);
}

} // namespace
