// The combat-end screen's ad offer over the test ad backend: it is never offered while the ads
// switch is off; once shown, its button plays a ready interstitial and the offer goes away when
// the ad closes, or at once without one, and what waits for it runs once.
#include <memory>

#include <gtest/gtest.h>

#include "engine/cloud/AdServices.h"
#include "engine/cloud/LocalAdPanel.h"
#include "engine/cloud/ScriptedAdService.h"
#include "engine/ui/Canvas.h"
#include "game/expedition/CombatEndAdsSection.h"
#include "game/online/AdSystem.h"
#include "game/scenes/CombatEndAdsBuilder.h"
#include "tests/game/scenes/StoreSceneDriver.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace StoreTests;
using namespace Quellor::Game;

class CombatEndAdsSectionTest : public StoreSceneDriver<TestSupport::EngineFixture> {
protected:
    void BeforeScenes() override {
        ads = std::make_shared<Engine::ScriptedAdService>();
        Engine::AdServices::Install(ads);
    }

    void Deliver() {
        for (int round = 0; round < 3; ++round) {
            ads->Drain();
            StepFrames(1);
        }
    }

    // The offer as the combat-end screen builds it, on the window canvas, shown.
    CombatEndAdsSection& ShownSection() {
        auto* canvas = Tovane::BaseServices::TovaneServices::WindowService()->Canvas();
        auto& section = CombatEndAdsBuilder::Build(*Engine::RectTransform::Of(canvas->gameObject()));
        EXPECT_FALSE(section.gameObject().activeSelf()) << "hidden until offered";
        section.Show([this] { ++hides; });
        StepSeconds(0.6);
        return section;
    }

    std::shared_ptr<Engine::ScriptedAdService> ads;
    int hides = 0;
};

TEST_F(CombatEndAdsSectionTest, TheOfferIsNeverMadeWhileTheAdsSwitchIsOff) {
    Open();
    ads->SucceedInitialization();
    Deliver();
    ASSERT_TRUE(AdSystem::Instance()->CanShowInterstitialAd());
    EXPECT_FALSE(CombatEndAdsSection::CanShowAdsSection());
}

TEST_F(CombatEndAdsSectionTest, WatchingAReadyInterstitialHidesTheOfferWhenTheAdCloses) {
    Open();
    ads->SucceedInitialization();
    Deliver();
    CombatEndAdsSection& section = ShownSection();
    ASSERT_TRUE(touch->TapLabelled(CombatEndAdsBuilder::WatchLabel));
    Deliver();
    ASSERT_NE(Engine::FindObjectOfType<Engine::LocalAdPanel>(), nullptr) << "the interstitial plays";
    EXPECT_FALSE(section.IsHidden());
    EXPECT_EQ(hides, 0);
    ASSERT_TRUE(touch->TapLabelled("Close"));
    Deliver();
    EXPECT_TRUE(section.IsHidden());
    EXPECT_EQ(hides, 1);
    StepSeconds(0.6);
    EXPECT_FALSE(section.gameObject().activeSelf()) << "faded out";
    section.Hide();
    EXPECT_EQ(hides, 1) << "what waited for the offer runs once";
}

TEST_F(CombatEndAdsSectionTest, WithoutAReadyAdTheButtonHidesTheOfferAtOnce) {
    Open();
    CombatEndAdsSection& section = ShownSection();
    ASSERT_TRUE(touch->TapLabelled(CombatEndAdsBuilder::WatchLabel));
    EXPECT_EQ(Engine::FindObjectOfType<Engine::LocalAdPanel>(), nullptr);
    EXPECT_TRUE(section.IsHidden());
    EXPECT_EQ(hides, 1);
}

} // namespace
