// The chest card's rewarded-video speed-up, tapped as a player does over the test ad backend: a
// locked chest with a long wait shows the video, and watching it to the end cuts the wait to 60
// per cent; without a ready video, or with a minute or less to go, the tap does nothing.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/cloud/AdServices.h"
#include "engine/cloud/LocalAdPanel.h"
#include "engine/cloud/ScriptedAdService.h"
#include "game/mainmenu/ChestCard.h"
#include "game/mainmenu/ChestCardsController.h"
#include "game/online/AdSystem.h"
#include "tests/game/scenes/ProgressionSceneDriver.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace ProgressionTests;
using namespace Quellor::Game;

class ChestSpeedUpTest : public ProgressionSceneDriver<TestSupport::EngineFixture> {
protected:
    // The progression scene with the test ad backend, its ads ready when `adsReady`, and one
    // drawn chest of 30 minutes in a slot.
    void OpenWithChest(bool adsReady) {
        ads = std::make_shared<Engine::ScriptedAdService>();
        ads->SetVideoSeconds(2.0f);
        Engine::AdServices::Install(ads);
        Open();
        if (adsReady) ads->SucceedInitialization();
        Deliver();
        ASSERT_EQ(AdSystem::Instance()->CanShowRewardedAd(), adsReady);
        ChestManager::Instance()->GetEntity().expeditionChestIndex = 3; // past the scripted chests
        chest = GainChest("small_chest");
        StepFrames(2);
        card = scene->chestRow->DisplayingCards()[0];
    }

    void Deliver() {
        for (int round = 0; round < 3; ++round) {
            ads->Drain();
            StepFrames(1);
        }
    }

    double SecondsLeft() const { return ChestManager::Instance()->GetRemainingUnlockTime(chest).TotalSeconds(); }

    std::shared_ptr<Engine::ScriptedAdService> ads;
    std::string chest;
    ChestCard* card = nullptr;
};

TEST_F(ChestSpeedUpTest, ATapOnALongWaitShowsTheVideoAndWatchingItCutsTheWait) {
    OpenWithChest(true);
    ASSERT_NEAR(SecondsLeft(), 30 * 60, 1);
    Tap(*card);
    Engine::LocalAdPanel* panel = Engine::FindObjectOfType<Engine::LocalAdPanel>();
    ASSERT_NE(panel, nullptr) << "the video covers the screen";
    EXPECT_NEAR(SecondsLeft(), 30 * 60, 1) << "nothing is cut before the reward";
    StepSeconds(2.2);
    Deliver();
    EXPECT_NEAR(SecondsLeft(), 18 * 60, 1);
    ASSERT_TRUE(touch->TapLabelled("Close"));
    Deliver();
    EXPECT_EQ(Engine::FindObjectOfType<Engine::LocalAdPanel>(), nullptr);
    StepFrames(2);
    EXPECT_EQ(card->timeText->text(), "18min 0s") << "the card counts down the new wait";
    EXPECT_NEAR(SecondsLeft(), 18 * 60, 1) << "the close adds nothing";
}

TEST_F(ChestSpeedUpTest, WithoutAReadyVideoTheTapDoesNothing) {
    OpenWithChest(false);
    Tap(*card);
    Deliver();
    EXPECT_EQ(Engine::FindObjectOfType<Engine::LocalAdPanel>(), nullptr);
    EXPECT_NEAR(SecondsLeft(), 30 * 60, 1);
}

TEST_F(ChestSpeedUpTest, WithAMinuteOrLessLeftTheTapOffersNoVideo) {
    OpenWithChest(true);
    SkipTime(30 * 60 - 60);
    StepFrames(2);
    Tap(*card);
    Deliver();
    EXPECT_EQ(Engine::FindObjectOfType<Engine::LocalAdPanel>(), nullptr);
    EXPECT_TRUE(AdSystem::Instance()->CanShowRewardedAd()) << "the video stays for later";
    EXPECT_NEAR(SecondsLeft(), 60, 1);
}

} // namespace
