// Renders a held item offer's detail window at 540x960 on the offscreen driver and checks what a
// player reads there: the item's name, description and stat rows inside the window's frame, the
// frame on the screen and clear of the shop's cards.
#include <string>

#include <gtest/gtest.h>

#include "BaseScripts/Runtime/TovaneServices.h"
#include "BaseScripts/Runtime/WindowService/IWindowService.h"
#include "engine/ui/Text.h"
#include "game/expedition/ItemDetailWindow.h"
#include "game/expedition/ItemTooltip.h"
#include "tests/engine/sdl/SdlFixture.h"
#include "tests/game/scenes/ShopPhaseDriver.h"

namespace {

using namespace ShopTests;
using namespace Quellor::Game;

// Presses a shop card with scripted touches, keeps the finger down while the item detail window
// opens and fades in, then measures the result by screen rectangles. The driver opens the scene
// and gives the card's centre; RectOf puts the frame, the cards and the texts into the same screen
// space, so they compare directly. The touch has to stay down through the checks, since a release
// closes the preview.
class ShopHoldPreviewScreenshotTest : public ShopPhaseDriver<SdlTests::SdlFixture> {
protected:
    ShopHoldPreviewScreenshotTest() { buildScene = false; }
    static Engine::Rect RectOf(const Engine::Component& c) { return Engine::RectTransform::Of(c.gameObject())->ScreenRect(); }
};

TEST_F(ShopHoldPreviewScreenshotTest, AHeldItemOfferShowsItsDetailsReadablyAboveTheShop) {
    Attach();
    Open({Round({Step(ShopType::ItemShop, 3, false)})}, 30);
    StepFrames(2);
    // Thirty frames of contact take the press past the card's hold threshold, so it counts as a
    // hold and not as a tap that buys.
    source.Touch(0, Centre(*Cards()[0]));
    source.NextFrame(30);
    StepFrames(31);
    StepSeconds(0.6); // the window's fade
    Tovane::BaseServices::Windows::Window* open = nullptr;
    ASSERT_TRUE(Tovane::BaseServices::TovaneServices::WindowService()->IsWindowOpen(ItemDetailWindow::WindowId, open));
    auto* detail = open->gameObject().GetComponent<ItemDetailWindow>();
    ASSERT_NE(detail, nullptr);
    Shoot("item_detail.png");

    const Engine::Rect frame = RectOf(*detail->parentRect.Get());
    EXPECT_GE(frame.xMin(), 0.0f);
    EXPECT_LE(frame.xMax(), 540.0f);
    EXPECT_GE(frame.yMin(), 0.0f);
    EXPECT_LE(frame.yMax(), 960.0f);
    for (const ShopItemUI* card : Cards()) EXPECT_FALSE(frame.Overlaps(RectOf(*card))) << "the cards stay in sight";
    int texts = 0;
    for (const Engine::Text* text : detail->gameObject().GetComponentsInChildren<Engine::Text>()) {
        // Hidden and empty texts are skipped before the count, so they cannot make up the two that
        // are required below.
        if (!text->gameObject().activeInHierarchy() || text->text().empty()) continue;
        SCOPED_TRACE(text->gameObject().name + " '" + text->text() + "'");
        const Engine::Rect r = RectOf(*text);
        // Half a unit of slack absorbs rounding: with a frame from 20 to 520, a text from 19.5 to
        // 520.5 still passes.
        EXPECT_GE(r.xMin(), frame.xMin() - 0.5f);
        EXPECT_LE(r.xMax(), frame.xMax() + 0.5f);
        EXPECT_GE(r.yMin(), frame.yMin() - 0.5f);
        EXPECT_LE(r.yMax(), frame.yMax() + 0.5f);
        EXPECT_GE(text->resolvedFontSize(), 14) << "legible on a phone";
        ++texts;
    }
    EXPECT_GE(texts, 2) << "the name and the description at least";
    source.Release(0);
    StepFrames(3);
}

} // namespace
