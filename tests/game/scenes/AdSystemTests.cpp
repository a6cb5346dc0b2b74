// Rewarded videos and interstitials through the ad system over the test ad backend, whose events
// come from the backend's own thread as a real ad service's do: the player watches a video to
// the end (and the reward speeds up a chest, as the chest card's offer does) or closes it early
// (and gets nothing), by touches on the ad panel.
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/cloud/AdServices.h"
#include "engine/cloud/LocalAdPanel.h"
#include "engine/cloud/ScriptedAdService.h"
#include "engine/json/DateTime.h"
#include "engine/tasks/Scheduler.h"
#include "engine/ui/Text.h"
#include "game/online/AdSystem.h"
#include "game/progression/ChestManager.h"
#include "tests/game/scenes/StoreSceneDriver.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace StoreTests;
using namespace Quellor::Game;

class AdSystemTest : public StoreSceneDriver<TestSupport::EngineFixture> {
protected:
    void BeforeScenes() override {
        ads = std::make_shared<Engine::ScriptedAdService>();
        ads->SetVideoSeconds(3.0f);
        Engine::AdServices::Install(ads);
    }

    // Everything the ad thread reported has reached the main thread, and what the main thread
    // asked of the service in answer has been reported too.
    void Deliver() {
        for (int round = 0; round < 3; ++round) {
            ads->Drain();
            StepFrames(1);
        }
    }

    void StartAds() {
        Open();
        ads->SucceedInitialization();
        Deliver();
        ASSERT_TRUE(AdSystem::Instance()->CanShowRewardedAd());
    }

    // A chest in a slot with 100 minutes to wait, the chest card's speed-up target.
    std::string AddLockedChest() {
        ChestData chest;
        chest.id = "chest-1";
        chest.chestId = "small_chest";
        chest.unlockTime = Engine::DateTime::UtcNow().AddMinutes(100);
        ChestManager::Instance()->AddChest(chest);
        return chest.id;
    }
    double MinutesLeft(const std::string& id) { return ChestManager::Instance()->GetRemainingUnlockTime(id).TotalMinutes(); }

    // The chest card's reward action; notes whether it ran on the main thread.
    std::function<void()> SpeedUp(const std::string& id) {
        return [this, id] {
            ++rewards;
            onMainThread = Engine::Scheduler::Current()->IsMainThread();
            ChestManager::Instance()->ModifyChestUnlockTime(id, 0.6f);
        };
    }
    std::function<void()> CountClose() {
        return [this] { ++closes; };
    }

    std::shared_ptr<Engine::ScriptedAdService> ads;
    int rewards = 0;
    int closes = 0;
    bool onMainThread = false;
};

TEST_F(AdSystemTest, ARewardedVideoWatchedToTheEndRewardsOnceThenClosesAndReloads) {
    StartAds();
    const std::string chest = AddLockedChest();
    AdSystem::Instance()->ShowRewardedAd(SpeedUp(chest), CountClose());
    StepFrames(2);
    Engine::LocalAdPanel* panel = Engine::FindObjectOfType<Engine::LocalAdPanel>();
    ASSERT_NE(panel, nullptr) << "the video covers the screen";
    EXPECT_EQ(panel->countdownText->text(), "Reward in 3s");
    EXPECT_FALSE(AdSystem::Instance()->CanShowRewardedAd()) << "the shown ad is used up";

    StepSeconds(3.2);
    Deliver();
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(onMainThread) << "the reward reaches the game on the main thread";
    EXPECT_NEAR(MinutesLeft(chest), 60.0, 0.2);
    EXPECT_EQ(panel->countdownText->text(), "Reward earned!");
    EXPECT_EQ(closes, 0);

    ASSERT_TRUE(touch->TapLabelled("Close"));
    Deliver();
    EXPECT_EQ(Engine::FindObjectOfType<Engine::LocalAdPanel>(), nullptr);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(rewards, 1);
    Deliver();
    EXPECT_TRUE(AdSystem::Instance()->CanShowRewardedAd()) << "a new video is loaded";
}

TEST_F(AdSystemTest, ARewardedVideoClosedEarlyGivesNothing) {
    StartAds();
    const std::string chest = AddLockedChest();
    AdSystem::Instance()->ShowRewardedAd(SpeedUp(chest), CountClose());
    StepSeconds(1.0);
    ASSERT_TRUE(touch->TapLabelled("Close"));
    Deliver();
    StepSeconds(4.0);
    Deliver();
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(closes, 1);
    EXPECT_NEAR(MinutesLeft(chest), 100.0, 0.2);
    EXPECT_TRUE(AdSystem::Instance()->CanShowRewardedAd());
}

TEST_F(AdSystemTest, ServiceEventsComeFromTheAdThreadAndTheGamesActionsRunOnTheMainThread) {
    StartAds();
    // A raw ad object of the service reports on the ad thread.
    auto unit = ads->CreateAd(Engine::AdFormat::Rewarded, "probeprobeprobe1");
    std::atomic<bool> fromAdThread{false};
    Engine::IAdUnit::Listener probe;
    probe.loaded = [&](const Engine::AdInfo&) { fromAdThread = ads->IsAdThread(); };
    unit->SetListener(probe);
    unit->Load();
    ads->Drain();
    EXPECT_TRUE(fromAdThread.load());

    // The ad system hands both of the game's actions to the main thread.
    const std::string chest = AddLockedChest();
    bool closedOnMainThread = false;
    AdSystem::Instance()->ShowRewardedAd(SpeedUp(chest),
                                         [&] { closedOnMainThread = Engine::Scheduler::Current()->IsMainThread(); });
    StepSeconds(3.2);
    Deliver();
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(onMainThread);
    ASSERT_TRUE(touch->TapLabelled("Close"));
    Deliver();
    EXPECT_TRUE(closedOnMainThread);
}

TEST_F(AdSystemTest, WithoutAReadyAdNothingShowsAndNoActionRuns) {
    Open();
    AdSystem::Instance()->ShowRewardedAd(SpeedUp("none"), CountClose());
    StepFrames(2);
    EXPECT_TRUE(logs->Contains("[AdSystem] LocalAds Rewarded Video Ad is not ready"));
    EXPECT_EQ(Engine::FindObjectOfType<Engine::LocalAdPanel>(), nullptr);

    ads->SetLoadsFail(true);
    ads->SucceedInitialization();
    Deliver();
    EXPECT_TRUE(logs->Contains("Received RewardedVideoOnAdLoadFailedEvent With Error:"));
    EXPECT_FALSE(AdSystem::Instance()->CanShowRewardedAd());
    EXPECT_FALSE(AdSystem::Instance()->CanShowInterstitialAd());
    AdSystem::Instance()->ShowRewardedAd(SpeedUp("none"), CountClose());
    Deliver();
    EXPECT_EQ(rewards + closes, 0);
}

TEST_F(AdSystemTest, AFailedInitialisationIsLoggedAndLeavesAdsOff) {
    Open();
    ads->FailInitialization("{code: 1, message: offline}");
    Deliver();
    EXPECT_TRUE(logs->Contains("[AdSystem]: I got SdkInitializationFailedEvent with error: {code: 1, message: offline}"));
    EXPECT_FALSE(AdSystem::Instance()->CanShowRewardedAd());
    EXPECT_FALSE(AdSystem::Instance()->IsAdsEnabled());
}

TEST_F(AdSystemTest, AFailedDisplayRunsTheCloseActionAndReloads) {
    StartAds();
    ads->SetShowsFail(true);
    AdSystem::Instance()->ShowRewardedAd(SpeedUp("none"), CountClose());
    Deliver();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(Engine::FindObjectOfType<Engine::LocalAdPanel>(), nullptr);
    Deliver();
    EXPECT_TRUE(AdSystem::Instance()->CanShowRewardedAd());
}

TEST_F(AdSystemTest, AnInterstitialShowsUntilClosedThenReloads) {
    StartAds();
    ASSERT_TRUE(AdSystem::Instance()->CanShowInterstitialAd());
    AdSystem::Instance()->ShowInterstitialAd(CountClose());
    StepSeconds(4.0);
    Deliver();
    EXPECT_EQ(closes, 0) << "it waits for the player";
    ASSERT_TRUE(touch->TapLabelled("Close"));
    Deliver();
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(logs->Contains("Received InterstitialOnAdClosedEvent With AdInfo:"));
    Deliver();
    EXPECT_TRUE(AdSystem::Instance()->CanShowInterstitialAd());
}

} // namespace
