// Renders the store screen, its confirmation window and the rewarded-video panel at 540x960 on
// the offscreen driver and checks what a player reads there: every card's name and price drawn
// inside its card, cards apart, the countdown, the window's question and buttons, the ad's
// countdown and close button. Positions are read from the layout, so the checks follow it.
// QUELLOR_SCREENSHOT_DIR keeps a copy of each picture for a person to look at.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/cloud/AdServices.h"
#include "engine/cloud/LocalAdPanel.h"
#include "engine/cloud/ScriptedAdService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/online/AdSystem.h"
#include "tests/engine/sdl/ScreenChecks.h"
#include "tests/engine/sdl/SdlFixture.h"
#include "tests/game/scenes/StoreSceneDriver.h"

namespace {

using SdlTests::LitPixels;
using SdlTests::ScreenRectOf;
using namespace StoreTests;
using namespace Quellor::Game;

class StoreScreenshotTest : public StoreSceneDriver<SdlTests::SdlFixture> {
protected:
    StoreScreenshotTest() { buildScene = false; }

    void BeforeScenes() override {
        ads = std::make_shared<Engine::ScriptedAdService>();
        Engine::AdServices::Install(ads);
    }

    Engine::PngImage Picture(const std::string& name) {
        Engine::PngImage shot = Shoot(name);
        if (const char* keep = std::getenv("QUELLOR_SCREENSHOT_DIR"))
            std::filesystem::copy_file(DataDir() / name, std::filesystem::path(keep) / name,
                                       std::filesystem::copy_options::overwrite_existing);
        return shot;
    }

    // The text's rectangle lies within `frame`, its size is legible and its glyphs are drawn.
    // A faded (bought) card's text is drawn dimmer than its colour, so its glyphs are not matched.
    void ExpectReadable(const Engine::PngImage& shot, const Engine::Text& text, Engine::Rect frame, bool faded = false) {
        SCOPED_TRACE(text.gameObject().name + " '" + text.text() + "'");
        const Engine::Rect r = ScreenRectOf(text);
        SdlTests::ExpectWithin(r, frame);
        EXPECT_GE(text.resolvedFontSize(), 14) << "legible on a phone";
        if (!faded) {
            EXPECT_GT(LitPixels(shot, r, text.color()), 20) << "its glyphs are drawn";
        }
    }

    std::shared_ptr<Engine::ScriptedAdService> ads;
};

TEST_F(StoreScreenshotTest, TheStoresCardsDealsAndConfirmationReadClearly) {
    Attach();
    Open();
    // The daily gift taken: its card stays, dimmed and untappable.
    touch->Tap(*deals->DisplayingCards()[0]->rt());
    StepSeconds(4.0);
    const Engine::PngImage shot = Picture("store_screen.png");
    const Engine::Rect screen{0, 0, 540, 960};
    const Engine::Rect view = ScreenRectOf(*store->scrollRect->viewport.Get());

    // Every card on the screen shows its name and price inside itself; cards stand apart.
    std::vector<Engine::Rect> taken;
    int seen = 0;
    for (const auto& list : {deals->DisplayingCards(), store->DisplayingCards()})
        for (const Engine::Handle<StoreCard>& card : list) {
            const Engine::Rect r = ScreenRectOf(*card);
            for (const Engine::Rect& other : taken) EXPECT_FALSE(r.Overlaps(other));
            taken.push_back(r);
            if (r.yMin() < view.yMin() || r.yMax() > view.yMax()) continue; // scrolled out of view
            ++seen;
            EXPECT_GE(r.xMin(), 0.0f);
            EXPECT_LE(r.xMax(), 540.0f);
            const bool faded = card->canvasGroup->alpha < 1.0f;
            EXPECT_EQ(faded, card == deals->DisplayingCards()[0]) << "only the taken gift is faded";
            ExpectReadable(shot, *card->nameText.Get(), r, faded);
            ExpectReadable(shot, *card->costText.Get(), r, faded);
            EXPECT_FALSE(ScreenRectOf(*card->nameText.Get()).Overlaps(ScreenRectOf(*card->costText.Get())));
            EXPECT_FALSE(card->itemImage->sprite().empty());
        }
    EXPECT_GE(seen, 6) << "the deals and the chests at least";
    ExpectReadable(shot, *deals->refreshTimeText.Get(), screen);

    // The confirmation of a gold pack.
    touch->Tap(*CardNamed("1200 Gold")->rt());
    StepSeconds(0.6);
    PurchaseWindow* window = OpenPurchaseWindow();
    ASSERT_NE(window, nullptr);
    const Engine::PngImage confirm = Picture("purchase_window.png");
    const Engine::Rect panel = ScreenRectOf(*window->rt());
    EXPECT_TRUE(screen.Contains({panel.xMin(), panel.yMin()}) && screen.Contains({panel.xMax(), panel.yMax()}));
    EXPECT_EQ(TestSupport::TouchDriver::PlainText(window->confirmText->text()), "Do you want to buy x1200 Gold for 50 Gem?");
    ExpectReadable(confirm, *window->confirmText.Get(), panel);
    for (const char* label : {"Buy", "Cancel"}) {
        Engine::Selectable* button = TestSupport::TouchDriver::FindControlLabelled(label);
        ASSERT_NE(button, nullptr) << label;
        ExpectReadable(confirm, *button->GetComponentInChildren<Engine::Text>(), ScreenRectOf(*button));
    }

    // Bought without the gems: the refusal reads clearly over the gem section it moved to.
    SetBalance("gem", 0);
    ASSERT_TRUE(touch->TapLabelled("Buy"));
    StepSeconds(1.3);
    const Engine::PngImage refused = Picture("store_refused.png");
    FeedbackPopUp* popUp = Engine::FindObjectOfType<FeedbackPopUp>();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->popUpText->text(), "Not enough Gem");
    ExpectReadable(refused, *popUp->popUpText.Get(), screen);
    const Engine::Rect gems = ScreenRectOf(*Engine::RectTransform::Of(store->gemsParent->parent()->gameObject()));
    EXPECT_GE(gems.yMin(), view.yMin() - 1);
    EXPECT_LE(gems.yMax(), view.yMax() + 1);
}

TEST_F(StoreScreenshotTest, TheRewardedVideoPanelReadsClearlyOverTheStore) {
    Attach();
    Open();
    ads->SucceedInitialization();
    for (int i = 0; i < 3; ++i) {
        ads->Drain();
        StepFrames(1);
    }
    ASSERT_TRUE(AdSystem::Instance()->CanShowRewardedAd());
    AdSystem::Instance()->ShowRewardedAd({}, {});
    StepSeconds(1.2);
    Engine::LocalAdPanel* panel = Engine::FindObjectOfType<Engine::LocalAdPanel>();
    ASSERT_NE(panel, nullptr);
    const Engine::PngImage shot = Picture("ad_panel.png");
    const Engine::Rect screen{0, 0, 540, 960};
    ExpectReadable(shot, *panel->countdownText.Get(), screen);
    EXPECT_EQ(panel->countdownText->text(), "Reward in 4s");
    const Engine::Rect close = ScreenRectOf(*panel->closeButton.Get());
    EXPECT_GE(close.height, 60.0f) << "a thumb can hit it";
    ExpectReadable(shot, *panel->closeButton->GetComponentInChildren<Engine::Text>(), close);
    // Nothing of the store shows through the cover.
    const Engine::Rect title = ScreenRectOf(
        *Engine::FindObjectOfType<StoreController>()->transform().Find("TopBar")->gameObject().GetComponent<Engine::Image>());
    EXPECT_EQ(LitPixels(shot, title, {1.0f, 0.84f, 0.3f, 1}), 0);
}

} // namespace
