/*
 * Follows chests from being won to being opened: scripted and random chests, full slots, unlock
 * times, notification ids, drawn contents and the saved form. Chests enter mostly through
 * RewardSystem, as WinChest() does, or through AddChest() when a test needs an exact id or unlock
 * time. Time moves only through Advance(), so unlock limits can be checked to the millisecond.
 * Tests that depend on random draws set the gameplay seed first, and the order of draws after it
 * is part of what they rely on.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/game/progression/EconomyFixture.h"

namespace {

using namespace Quellor::Game;
using RewardList = std::vector<RewardData>;

class ChestManagerTests : public GameTests::EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        StartSystems();
    }
    // Chests a run's end would pay: a reward whose id contains "chest".
    static void WinChest(const std::string& id = "small_chest") { Rewards().ClaimRewards({RewardData(id, std::nullopt, 1)}); }
    // Returns a reference into the stored chests, so a caller copies what it needs before the
    // chest is claimed or others are added. At least one chest must exist.
    static const ChestData& OnlyChest() { return Chests().GetEntity().currentChests.begin()->second; }

    static ExpeditionChestReward Scripted(const std::string& chestId, int minutes, RewardList rewards) {
        ExpeditionChestReward chest;
        chest.chestId = chestId;
        chest.minutes = minutes;
        chest.rewards = std::move(rewards);
        return chest;
    }
};

TEST_F(ChestManagerTests, TheFirstChestsAreTheScriptedOnesWhateverTheRewardId) {
    const RewardList fixed = {RewardData("gold", std::nullopt, 40), RewardData("character", std::string("cultist"), 3)};
    // The rewards hold a pointer to the fixture's expedition data, so a script set after the
    // systems have started still takes effect.
    expedition.expeditionChestRewards = {Scripted("chest", 2, fixed), Scripted("rare", -1, {})};

    WinChest("small_chest");
    ASSERT_EQ(Chests().GetChestDatas().size(), 1u);
    const ChestData first = OnlyChest();
    EXPECT_EQ(first.chestId, "chest") << "the scripted id, not the drawn configuration's";
    EXPECT_EQ(first.rewardDatas, fixed);
    EXPECT_EQ(first.unlockTime, clockNow.AddMinutes(2));
    EXPECT_EQ(first.id.size(), 36u);
    EXPECT_EQ(Chests().WaitingChestAnimations().Size(), 1u);

    WinChest("small_chest");
    const ChestData second = Chests().GetChestDatas()[1];
    EXPECT_EQ(second.type, ChestType::Rare);
    // The reward id was "small_chest", yet the time is that of the rare configuration: the
    // scripted id "rare" chooses the type, and the type chooses the configuration.
    EXPECT_EQ(second.unlockTime, clockNow.AddMinutes(480)) << "-1 minutes: the configuration's time";
    EXPECT_EQ(Chests().GetEntity().expeditionChestIndex, 2);

    // Both scripted entries are used up, so this chest keeps the id of the reward that was
    // claimed.
    WinChest("small_chest");
    const ChestData third = Chests().GetChestDatas()[2];
    EXPECT_EQ(third.chestId, "small_chest");
    EXPECT_FALSE(third.rewardDatas.has_value()) << "a random chest's contents are drawn when it opens";
}

TEST_F(ChestManagerTests, FullSlotsLoseTheChestAndUseUpAScriptedOne) {
    // Fills the three slots before a script exists. The index is then set back to 0 so that the
    // scripted chest is the next one due.
    for (int i = 0; i < 3; ++i) WinChest();
    expedition.expeditionChestRewards = {Scripted("small", 1, {})};
    Chests().GetEntity().expeditionChestIndex = 0;
    WinChest();
    EXPECT_EQ(Chests().GetChestDatas().size(), 3u);
    EXPECT_EQ(Chests().GetEntity().expeditionChestIndex, 1) << "the scripted chest is skipped for good";
    // The index is now past the end of the one-entry script, which must be harmless while the
    // slots are full.
    WinChest();
    EXPECT_EQ(Chests().GetChestDatas().size(), 3u);
}

TEST_F(ChestManagerTests, ANotificationIdIsNeverOneAStoredChestUses) {
    // For each seed, the id a draw blind to the stored chests would give (after the same draw of
    // the configuration) is taken first: the new chest must get another one.
    for (std::uint64_t s = 1; s <= 30; ++s) {
        Engine::Random::Gameplay().SetSeed(s);
        (void)Engine::Random::Range(0, 1);
        const int blind = Engine::Random::Range(0, ChestManager::NotificationIdCount);
        Chests().GetEntity().currentChests.Clear();
        ChestData taken;
        taken.id = "taken";
        taken.notificationId = blind;
        taken.unlockTime = clockNow.AddHours(1);
        Chests().GetEntity().currentChests.Set(taken.id, taken);

        // The same seed again makes the manager's first id draw equal to the blind one, which the
        // stored chest already holds.
        Engine::Random::Gameplay().SetSeed(s);
        WinChest();
        ASSERT_EQ(Chests().GetChestDatas().size(), 2u);
        // The stored chest is at position 0 and the new one at position 1.
        const int drawn = Chests().GetChestDatas()[1].notificationId;
        EXPECT_NE(drawn, blind) << "seed " << s;
        EXPECT_GE(drawn, 0);
        EXPECT_LT(drawn, ChestManager::NotificationIdCount);
    }
}

TEST_F(ChestManagerTests, DrawnNotificationIdsOfTheSlotsDiffer) {
    for (std::uint64_t s : {1u, 2u, 3u, 4u, 5u}) {
        Engine::Random::Gameplay().SetSeed(s);
        Chests().GetEntity().currentChests.Clear();
        for (int i = 0; i < 3; ++i) WinChest();
        // A set drops duplicates, so three entries prove that the three ids differ.
        std::set<int> ids;
        for (const ChestData& chest : Chests().GetChestDatas()) {
            EXPECT_GE(chest.notificationId, 0);
            EXPECT_LT(chest.notificationId, ChestManager::NotificationIdCount);
            ids.insert(chest.notificationId);
        }
        EXPECT_EQ(ids.size(), 3u);
    }
}

TEST_F(ChestManagerTests, AChestOpensExactlyAtItsUnlockTimeAndPaysOnce) {
    expedition.expeditionChestRewards = {Scripted("small", 1, {RewardData("gold", std::nullopt, 40)})};
    WinChest();
    // Copied, because the id is used again after the claim has removed the chest.
    const std::string id = OnlyChest().id;
    Advance(59.999);
    EXPECT_FALSE(Chests().IsOpenable(id));
    // A claim before the unlock time pays nothing, returns no value and leaves the chest in place.
    EXPECT_FALSE(Chests().ClaimChestRewards(id, *OnlyChest().rewardDatas).has_value());
    EXPECT_FALSE(HasFailure());
    EXPECT_EQ(Currency().CanPurchase("gold", 0), false);
    // The clock now stands exactly at the unlock time, 60 seconds after the win. That moment
    // already counts as open.
    Advance(0.001);
    EXPECT_TRUE(Chests().IsOpenable(id));
    EXPECT_EQ(Chests().GetRemainingUnlockTimeAsString(id), "Ready");
    const auto paid = Chests().ClaimChestRewards(id, *OnlyChest().rewardDatas);
    ASSERT_TRUE(paid.has_value());
    EXPECT_EQ(*paid, (RewardList{RewardData("gold", std::nullopt, 40)}));
    EXPECT_EQ(Currency().GetCurrency("gold"), 40);
    EXPECT_TRUE(Chests().GetChestDatas().empty());
    EXPECT_EQ(Save().GetTypeData<ChestManagerEntity>()->Serialize(),
              R"({"currentChests":{},"expeditionChestIndex":1,"Name":"chest_manager"})");
    // The chest is gone, so a second claim with the same rewards returns no value and the gold
    // stays at 40.
    EXPECT_FALSE(Chests().ClaimChestRewards(id, {RewardData("gold", std::nullopt, 40)}).has_value());
    EXPECT_EQ(Currency().GetCurrency("gold"), 40);
}

TEST_F(ChestManagerTests, ASavedChestIsWrittenInUtcAndReadBackAfterARestart) {
    expedition.expeditionChestRewards = {Scripted("small", 90, {RewardData("gem", std::nullopt, 2)})};
    WinChest();
    const ChestData before = OnlyChest();
    const std::string text = Save().GetTypeData<ChestManagerEntity>()->Serialize();
    // The clock starts at 12:00 UTC, so 90 minutes give 13:30:00Z. The chest id and the
    // notification id are random and are therefore inserted from the stored chest. Its type is
    // written as a number.
    EXPECT_EQ(text, R"({"currentChests":{")" + before.id + R"(":{"id":")" + before.id + R"(","notificationId":)" +
                        std::to_string(before.notificationId) +
                        R"(,"chestId":"small","unlockTime":"2026-01-15T13:30:00Z","type":0,)"
                        R"("rewardDatas":[{"RewardId":"gem","InstanceId":null,"Count":2}]}},)"
                        R"("expeditionChestIndex":1,"Name":"chest_manager"})");
    // The clock stays where it was across the restart, so the full 90 minutes remain.
    RestartEconomy();
    ASSERT_EQ(Chests().GetChestDatas().size(), 1u);
    EXPECT_EQ(OnlyChest().unlockTime, before.unlockTime);
    EXPECT_EQ(OnlyChest().rewardDatas, before.rewardDatas);
    EXPECT_EQ(Chests().GetRemainingUnlockTimeAsString(before.id), "1h 30min 0s");
}

TEST_F(ChestManagerTests, ReadyNotificationsAreForChestsMoreThanAMinuteAwayAtTheLocalTime) {
    // In a POSIX zone text the number is what must be added to local time to get UTC, so -3 means
    // three hours ahead of UTC.
    const GameTests::ScopedTimeZone zone("QLR-3"); // three hours east of UTC, with no daylight saving
    NotificationSystem& notifications = StartNotifications();
    struct Case {
        int seconds;
        bool notified;
    };
    // The limit is strict: a chest exactly 60 seconds away gets no notification, one at 61 seconds
    // does.
    for (const Case c : {Case{60, false}, Case{61, true}}) {
        // The chest of the previous case stays stored, so pending notifications are cleared to
        // count those of this case alone.
        notifications.CancelAllNotifications();
        ChestData chest;
        chest.id = "chest_" + std::to_string(c.seconds);
        chest.notificationId = c.seconds;
        chest.unlockTime = clockNow.AddSeconds(c.seconds);
        Chests().AddChest(chest);
        const auto& pending = notifications.PendingNotifications();
        ASSERT_EQ(pending.size(), c.notified ? 1u : 0u) << c.seconds << " s";
        if (!c.notified) continue;
        EXPECT_EQ(pending[0]->Notification->Id(), c.seconds);
        EXPECT_EQ(pending[0]->Notification->Title(), "Chest Ready!");
        EXPECT_EQ(pending[0]->Notification->Body(), "Your chest is ready, come & claim!");
        EXPECT_TRUE(pending[0]->Reschedule);
        // Ready at 12:01:01 UTC means delivery at 15:01:01 local time. Ticks are compared so that
        // the shifted clock reading itself is checked.
        EXPECT_EQ(pending[0]->DeliveryTime.Ticks(), chest.unlockTime.AddHours(3).Ticks()) << "the same moment, local";
    }
    // Opening cancels the chest's notification.
    Advance(61);
    Chests().ClaimChestRewards("chest_61", {});
    EXPECT_TRUE(notifications.PendingNotifications().empty());
}

TEST_F(ChestManagerTests, TheRewardedVideoCutsWhatIsLeftAndMovesTheNotification) {
    NotificationSystem& notifications = StartNotifications();
    ChestData chest;
    chest.id = "slow";
    chest.notificationId = 7;
    chest.unlockTime = clockNow.AddMinutes(100);
    Chests().AddChest(chest);
    // The factor is the share of the wait that is kept: 100 minutes times 0.6 leaves 60. As a
    // float, 0.6 is slightly too large, so the exact comparison below needs that tiny excess to be
    // dropped.
    Chests().ModifyChestUnlockTime("slow", 0.6f);
    EXPECT_EQ(Chests().GetRemainingUnlockTime("slow").TotalMinutes(), 60.0);
    ASSERT_EQ(notifications.PendingNotifications().size(), 1u);
    EXPECT_EQ(notifications.PendingNotifications()[0]->DeliveryTime, clockNow.AddMinutes(60).ToLocalTime());
    // An unknown id is ignored. Its remaining time is zero, but its text is absent rather than
    // "Ready", so a missing chest can be told from an open one.
    Chests().ModifyChestUnlockTime("unknown", 0.6f);
    EXPECT_EQ(Chests().GetRemainingUnlockTime("unknown").Ticks(), 0);
    EXPECT_FALSE(Chests().GetRemainingUnlockTimeAsString("unknown").has_value());
}

TEST_F(ChestManagerTests, RemainingTimeTexts) {
    using Engine::TimeSpan;
    // The text starts at the largest unit that is not zero and then shows every smaller one, even
    // at 0. Zero and negative spans both give "Ready".
    const std::vector<std::pair<TimeSpan, std::string>> cases = {
        {TimeSpan(1, 2, 3, 4), "1d 2h 3min 4s"}, {TimeSpan(0, 0, 0, 59), "59s"}, {TimeSpan(0, 2, 0, 0), "2h 0min 0s"},
        {TimeSpan(1, 0, 0, 0), "1d 0h 0min 0s"}, {TimeSpan(0, 0, 5, 0), "5min 0s"}, {TimeSpan(0, 0, 0, 0), "Ready"},
        {TimeSpan(0, 0, 0, -5), "Ready"},
    };
    for (const auto& [span, text] : cases) EXPECT_EQ(ChestManager::GetRemainingUnlockTimeAsString(span), text) << text;
}

TEST_F(ChestManagerTests, ChestTypesComeFromTheIdIgnoringCase) {
    // The type is found by searching for a word inside the id. An id with no known word falls back
    // to Small, and in "small_rare_chest" the small match wins.
    const std::vector<std::pair<std::string, ChestType>> cases = {
        {"small_chest", ChestType::Small}, {"MEDIUM_chest", ChestType::Medium}, {"chest_RARE", ChestType::Rare},
        {"golden_chest", ChestType::Small}, {"small_rare_chest", ChestType::Small},
    };
    for (const auto& [id, type] : cases) EXPECT_EQ(ChestManager::GetChestTypeFromId(id), type) << id;
}

TEST_F(ChestManagerTests, DrawnContentsSpendTheBudgetAndAddAThirdOfItAsGold) {
    struct Case {
        ChestType type;
        int budget;
    };
    // These budgets repeat the chestRewardRanges set in the fixture's StartSystems() and have to
    // change together with them.
    for (const Case c : {Case{ChestType::Rare, 1}, Case{ChestType::Small, 10}, Case{ChestType::Medium, 25}}) {
        for (std::uint64_t s = 1; s <= 20; ++s) {
            Engine::Random::Gameplay().SetSeed(s);
            const RewardList drawn = Chests().GenerateChestRewards(c.type, false);
            // Integer division comes first: a budget of 10 gives 3 * 10 = 30 gold, 25 gives 80 and
            // 1 gives 0.
            const int bonus = c.budget / 3 * 10;
            int spent = 0;
            std::set<std::string> kinds;
            for (const RewardData& reward : drawn) {
                // One budget point buys 10 gold, so the bonus is taken off before converting back.
                // With a budget of 10, a gold count of 70 means (70 - 30) / 10 = 4 points, and the
                // other rewards must make up 6.
                if (reward.RewardId == "gold") spent += (reward.Count - bonus) / 10;
                else spent += reward.Count;
                // Hero cards may fill several records, so they are left out of the one-per-kind
                // check but must name their hero.
                if (reward.RewardId == "character") {
                    EXPECT_TRUE(reward.InstanceId.has_value());
                } else {
                    EXPECT_TRUE(kinds.insert(reward.RewardId).second) << "one record per kind";
                }
            }
            ASSERT_TRUE(kinds.count("gold")) << "the bonus always makes a gold record";
            EXPECT_EQ(spent, c.budget) << "budget " << c.budget << ", seed " << s;
            Engine::Random::Gameplay().SetSeed(s);
            EXPECT_EQ(Chests().GenerateChestRewards(c.type, false), drawn) << "the same seed draws the same chest";
        }
    }
}

} // namespace
