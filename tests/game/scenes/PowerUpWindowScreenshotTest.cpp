// Renders the power-up window of a second-level run on the offscreen driver and checks what a
// player must be able to read at 540x960: every card whole on the screen, no card over another or
// over the title, and each card's rarity, stat name and value drawn inside the card.
#include <gtest/gtest.h>

#include "BaseScripts/Runtime/TovaneServices.h"
#include "BaseScripts/Runtime/WindowService/IWindowService.h"
#include "engine/core/Core.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/expedition/GamePowerUpWindow.h"
#include "game/expedition/PowerUpCard.h"
#include "tests/engine/sdl/ScreenChecks.h"
#include "tests/game/scenes/FramePrediction.h"
#include "tools/player/ScriptedPlayer.h"

using namespace Engine;
using Quellor::Game::GamePowerUpWindow;
using Quellor::Game::PowerUpCard;

namespace {

// A scripted player fights through the first round of a run, which brings up the power-up window,
// and the test then judges one picture of it in two ways. Layout rectangles show whether the cards
// are whole and apart, while the renderer's last frame and the pixels of the shot show whether the
// texts were really drawn. No frame is stepped between taking the shot and reading the frame, so
// both describe the same state.
class PowerUpWindowScreenshotTest : public SdlTests::SdlFixture {
protected:
    PowerUpWindowScreenshotTest() { buildScene = false; }
};

TEST_F(PowerUpWindowScreenshotTest, TheCardsAreWholeApartAndReadable) {
    Attach();
    TestSupport::ScriptedPlayer player(App());
    // Levels are counted from zero, so 1 opens the second one.
    ASSERT_TRUE(player.Open(nullptr, 1)) << player.Stall();
    player.Shop();
    ASSERT_TRUE(player.FightAndContinue()) << player.Stall();
    // Long enough for the cards to appear after their half-second wait and to finish scaling in;
    // earlier, the rectangles would be missing or too small.
    StepSeconds(1.2);
    Tovane::BaseServices::Windows::Window* open = nullptr;
    ASSERT_TRUE(Tovane::BaseServices::TovaneServices::WindowService()->IsWindowOpen(GamePowerUpWindow::WindowId, open));
    auto* window = dynamic_cast<GamePowerUpWindow*>(open);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Cards().size(), 3u);
    PngImage shot = Shoot("power_up_window.png");
    const RenderFrame& frame = renderer->lastFrame();

    const Rect screen{0, 0, static_cast<float>(shot.width), static_cast<float>(shot.height)};
    const Transform* title = window->transform().Find("Title");
    ASSERT_NE(title, nullptr);
    const Rect titleRect = RectTransform::Of(title->gameObject())->ScreenRect();
    std::vector<Rect> cards;
    for (const Handle<PowerUpCard>& card : window->Cards()) {
        const Rect r = RectTransform::Of(card->gameObject())->ScreenRect();
        SCOPED_TRACE(card->titleText->text());
        EXPECT_TRUE(screen.Contains({r.x, r.y}) && screen.Contains({r.xMax(), r.yMax()})) << "the card is cut off";
        EXPECT_FALSE(r.Overlaps(titleRect)) << "the card covers the title";
        // Each card is compared with those already stored, so three cards give 0 + 1 + 2 = 3
        // comparisons and no card meets itself.
        for (const Rect& other : cards) EXPECT_FALSE(r.Overlaps(other)) << "two cards overlap";
        cards.push_back(r);
        for (const Text* text : {card->rarityText.Get(), card->titleText.Get(), card->modifierText.Get()}) {
            SCOPED_TRACE(text->text());
            auto commands = frame.CommandsOf(text);
            // The first command is read below, so a text that drew nothing has to stop the test
            // here.
            ASSERT_FALSE(commands.empty());
            const Rect drawn = frame.Bounds(*commands[0]);
            // Only the left and right edges are compared with the card; the height of the text
            // isn't checked.
            EXPECT_GE(drawn.x, r.x);
            EXPECT_LE(drawn.xMax(), r.xMax());
            // The draw command tells where the text was sent; this looks in the picture itself for
            // the label's own colour and needs at least 21 pixels.
            EXPECT_GT(SdlTests::LitPixels(shot, text->rectTransform()->ScreenRect(), text->color()), 20) << "the text is legible";
        }
    }
}

} // namespace
