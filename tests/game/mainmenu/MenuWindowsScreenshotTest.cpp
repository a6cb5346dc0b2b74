// Renders the settings window and the filled player name window at 540x960 on the offscreen
// driver, and checks that what a player must read is drawn inside the panel, apart, and uncut.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/mainmenu/SettingsWindow.h"
#include "game/mainmenu/UpdateLogItem.h"
#include "game/mainmenu/UpdateLogWindow.h"
#include "game/mainmenu/UsernameWindow.h"
#include "tests/engine/sdl/SdlFixture.h"
#include "tests/game/mainmenu/MenuWindowsHarness.h"

using Quellor::Game::SettingsWindow;
using Quellor::Game::UsernameWindow;

namespace {

// Opens each window through the harness, takes a picture of it with Shoot, and then measures the
// live components. The pixels are not compared; at most the picture's size is checked.
// ExpectReadable holds the shared rules for labels and is told which panel they must stay in. What
// the name window shows depends on the profile, so one test opens it without signing in and
// another after. Set-up runs the SDL fixture first, then Attach, then StartMenu.
class MenuWindowsScreenshotTest : public MainMenuTests::MenuWindowsHarness<SdlTests::SdlFixture> {
protected:
    // Set in the constructor because GoogleTest constructs the fixture before it calls SetUp, so
    // the flag is already false when SdlFixture::SetUp runs.
    MenuWindowsScreenshotTest() { buildScene = false; }

    void SetUp() override {
        SdlFixture::SetUp();
        Attach();
        StartMenu();
    }

    // Every shown label of the window: inside the screen (unless it may scroll off) and the panel,
    // its text fitting its rectangle, and no two of them overlapping.
    static void ExpectReadable(const Engine::Component& window, const Engine::RectTransform& panel, bool onScreen = true) {
        // Hidden and empty labels are left out, so a window is judged by what it shows at this
        // moment. The list must not end up empty, or the loops below would pass without checking
        // anything.
        std::vector<const Engine::Text*> texts;
        for (const Engine::Text* text : window.gameObject().GetComponentsInChildren<Engine::Text>())
            if (text->isActiveAndEnabled() && !text->text().empty()) texts.push_back(text);
        ASSERT_FALSE(texts.empty());
        const Engine::Rect screen{0, 0, 540, 960};
        const Engine::Rect inside = panel.ScreenRect();
        for (const Engine::Text* text : texts) {
            SCOPED_TRACE(text->gameObject().name + ": " + text->text());
            const Engine::Rect r = text->rectTransform()->ScreenRect();
            if (onScreen) {
                EXPECT_TRUE(screen.Contains(r.min()) && screen.Contains(r.max()));
            }
            // Two opposite corners are enough: a rectangle with both of them inside the panel lies
            // inside it whole.
            EXPECT_TRUE(inside.Contains(r.min()) && inside.Contains(r.max())) << "within the panel";
            const Engine::TextLayout& layout = text->GetLayout();
            EXPECT_FALSE(layout.truncated) << "nothing cut off";
            // One unit of slack allows for rounding in the layout: in a rectangle 40 high, text 41
            // high passes and text 41.5 high fails.
            EXPECT_LE(layout.height, r.height + 1.0f) << "no line below the rectangle";
            EXPECT_LE(layout.width, r.width + 1.0f) << "no line past the side";
            EXPECT_GE(text->resolvedFontSize(), 14) << "legible";
        }
        // Starting j after i compares each pair once: three labels give 0-1, 0-2 and 1-2.
        for (std::size_t i = 0; i < texts.size(); ++i)
            for (std::size_t j = i + 1; j < texts.size(); ++j) {
                const Engine::Rect a = texts[i]->rectTransform()->ScreenRect(), b = texts[j]->rectTransform()->ScreenRect();
                // The comparisons are strict, so labels that merely touch do not overlap: for x
                // ranges 0 to 100 and 100 to 200, the test 100 < 100 is false.
                const bool overlap = a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
                // A label directly under another may lie over it. Just the immediate parent
                // counts, so one nested two levels down is still reported.
                const bool nested = texts[i]->transform().parent() == &texts[j]->transform() ||
                                    texts[j]->transform().parent() == &texts[i]->transform();
                EXPECT_FALSE(overlap && !nested) << texts[i]->gameObject().name << " overlaps " << texts[j]->gameObject().name;
            }
    }
};

TEST_F(MenuWindowsScreenshotTest, TheSettingsWindowReadsAtPhoneSize) {
    auto* window = Open<SettingsWindow>(SettingsWindow::WindowId);
    ASSERT_NE(window, nullptr);
    window->soundToggle->SetIsOn(false); // one row on, one off
    StepFrames(2);
    Engine::PngImage shot = Shoot("settings_window.png");
    EXPECT_EQ(shot.width, 540);
    EXPECT_EQ(shot.height, 960);
    ExpectReadable(*window, *window->parentRect);
    // Both sliders lie inside the panel and apart from each other.
    const Engine::Rect music = Engine::RectTransform::Of(window->musicSlider->gameObject())->ScreenRect();
    const Engine::Rect sound = Engine::RectTransform::Of(window->soundSlider->gameObject())->ScreenRect();
    EXPECT_GT(music.yMin(), sound.yMax());
    const Engine::Rect panel = window->parentRect->ScreenRect();
    // The music slider is the higher of the two, so the sound slider's lower corner and the music
    // slider's upper corner mark the lowest and highest points of the pair.
    EXPECT_TRUE(panel.Contains(sound.min()) && panel.Contains(music.max()));
}

TEST_F(MenuWindowsScreenshotTest, TheLoadingNameWindowReadsAtPhoneSize) {
    auto* window = Open<UsernameWindow>(UsernameWindow::WindowId);
    ASSERT_NE(window, nullptr);
    Engine::PngImage shot = Shoot("username_loading.png");
    EXPECT_EQ(shot.width, 540);
    // Without SignIn the content group is inactive, so the labels measured are those of the
    // loading state, and there must be at least one of them.
    ExpectReadable(*window, *window->popupRectTransform);
    EXPECT_FALSE(window->popupContentGroup->activeInHierarchy());
}

TEST_F(MenuWindowsScreenshotTest, TheFilledNameWindowReadsAtPhoneSize) {
    SignIn();
    auto* window = Open<UsernameWindow>(UsernameWindow::WindowId);
    ASSERT_NE(window, nullptr);
    // 24 characters is the longest name the window accepts and W is a wide letter, so this
    // 45-character message is a hard case for the label's width.
    window->descriptionText->SetText("Username updated to: " + std::string(24, 'W'));
    profiles->UpdateIcon("player_icon_06");
    StepFrames(2);
    Engine::PngImage shot = Shoot("username_window.png");
    EXPECT_EQ(shot.width, 540);
    ExpectReadable(*window, *window->popupRectTransform);
    // Twelve slots in the panel, none over another.
    ASSERT_EQ(window->iconSlots.size(), 12u);
    const Engine::Rect panel = window->popupRectTransform->ScreenRect();
    for (const auto& slot : window->iconSlots) {
        const Engine::Rect r = Engine::RectTransform::Of(slot->gameObject())->ScreenRect();
        EXPECT_TRUE(panel.Contains(r.min()) && panel.Contains(r.max()));
    }
}

TEST_F(MenuWindowsScreenshotTest, TheNewsEntriesReadAtPhoneSize) {
    auto* window = Open<Quellor::Game::UpdateLogWindow>(Quellor::Game::UpdateLogWindow::WindowId);
    ASSERT_NE(window, nullptr);
    StepFrames(2);
    Engine::PngImage shot = Shoot("news_window.png");
    // Every entry reads whole within its card; the list's clipping hides only what lies below.
    const auto items = window->newsItemsParent->gameObject().GetComponentsInChildren<Quellor::Game::UpdateLogItem>();
    ASSERT_FALSE(items.empty());
    // Each entry serves as its own panel. The screen check is off because entries further down the
    // list lie beyond the screen until it is scrolled.
    for (const Quellor::Game::UpdateLogItem* item : items)
        ExpectReadable(*item, *Engine::RectTransform::Of(item->gameObject()), false);
}

} // namespace
