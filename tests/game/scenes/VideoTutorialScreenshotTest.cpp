// A player's first battle at 540x960 on the offscreen driver: the video tutorial window opens over
// the shop, draws the first clip's decoded picture in colour inside its frame, and its title,
// caption and buttons read clearly without overlapping; its Next and Okay answer touches, and once
// it is closed the shop takes touches again.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BaseScripts/Runtime/TovaneServices.h"
#include "BaseScripts/Runtime/WindowService/IWindowService.h"
#include "engine/ui/Text.h"
#include "game/tutorials/VideoTutorialWindow.h"
#include "tests/engine/sdl/ScreenChecks.h"
#include "tests/engine/sdl/SdlFixture.h"
#include "tests/game/scenes/ShopPhaseDriver.h"

namespace {

using SdlTests::Inside;
using SdlTests::LitPixels;
using SdlTests::ScreenRectOf;
using namespace ShopTests;
using namespace Quellor::Game;

class VideoTutorialScreenshotTest : public ShopPhaseDriver<SdlTests::SdlFixture> {
protected:
    VideoTutorialScreenshotTest() {
        buildScene = false;
        videoTutorialSeen = false; // a first start
    }
    void TearDown() override {
        Engine::VideoPlayer::SetPicturesWanted(false);
        ShopPhaseDriver::TearDown();
    }

    static VideoTutorialWindow* OpenWindow() {
        Tovane::BaseServices::Windows::Window* window = nullptr;
        auto* windows = Tovane::BaseServices::TovaneServices::WindowService();
        if (windows == nullptr || !windows->IsWindowOpen(VideoTutorialWindow::VideoTutorialWindowId, window)) return nullptr;
        return dynamic_cast<VideoTutorialWindow*>(window);
    }

    void ExpectReadable(const Engine::PngImage& shot, const Engine::Text& text, Engine::Rect frame) {
        SCOPED_TRACE(text.gameObject().name + " '" + text.text() + "'");
        EXPECT_TRUE(Inside(ScreenRectOf(text), frame));
        EXPECT_GE(text.resolvedFontSize(), 18) << "legible on a phone";
        EXPECT_GT(LitPixels(shot, ScreenRectOf(text), text.color()), 20) << "its glyphs are drawn";
    }
};

TEST_F(VideoTutorialScreenshotTest, TheFirstBattleShowsTheTutorialsDecodedClipAndReadableTextsOverTheShop) {
    Engine::VideoPlayer::SetPicturesWanted(true);
    Attach();
    Open({Round({Step(ShopType::CharacterShop, 3, true)})}, 30);
    VideoTutorialWindow* w = OpenWindow();
    ASSERT_NE(w, nullptr) << "the first battle opens the video tutorial";
    ASSERT_TRUE(w->videoPlayer->isPlaying());
    StepSeconds(1.0);
    const Engine::PngImage shot = Shoot("video_tutorial.png");
    const Engine::Rect screen{0, 0, 540, 960};

    // The picture: drawn from the clip, in its frame, with the clip's colours (the battle's grass).
    const Engine::Rect frameRect = ScreenRectOf(*w->videoPlayer->transform().parent());
    EXPECT_TRUE(Inside(frameRect, screen));
    const Engine::RenderFrame& drawn = renderer->lastFrame();
    const auto commands = drawn.CommandsOf(w->rawImage.Get());
    ASSERT_EQ(commands.size(), 1u);
    ASSERT_EQ(commands[0]->type, Engine::RenderCommandType::Texture);
    const Engine::Rect picture = drawn.Bounds(*commands[0]);
    EXPECT_TRUE(Inside(picture, frameRect));
    EXPECT_NEAR(picture.width / picture.height, 270.0f / 480.0f, 0.01f) << "the clip keeps its aspect";
    EXPECT_GT(picture.height, 400.0f) << "large enough to follow";
    EXPECT_GE(renderer->textureUploadCount(), 1u);
    const Engine::Color grass{0.32f, 0.5f, 0.27f, 1};
    EXPECT_GT(LitPixels(shot, picture, grass, 50), static_cast<int>(picture.width * picture.height * 0.1f))
        << "the clip's picture";

    // The texts and buttons, each inside the panel and apart from the others.
    const Engine::Rect panel = ScreenRectOf(*w->titleText->transform().parent());
    EXPECT_TRUE(Inside(panel, screen));
    ExpectReadable(shot, *w->titleText.Get(), panel);
    ExpectReadable(shot, *w->tutorialText.Get(), panel);
    std::vector<Engine::Rect> taken = {ScreenRectOf(*w->titleText.Get()), frameRect, ScreenRectOf(*w->tutorialText.Get()),
                                       ScreenRectOf(*w->indexIndicator.Get())};
    for (const Engine::Button* button : {w->back.Get(), w->next.Get()}) {
        const Engine::Rect r = ScreenRectOf(*button);
        EXPECT_TRUE(Inside(r, panel));
        taken.push_back(r);
        ExpectReadable(shot, *button->GetComponentInChildren<Engine::Text>(), r);
    }
    for (std::size_t i = 0; i < taken.size(); ++i)
        for (std::size_t j = i + 1; j < taken.size(); ++j) EXPECT_FALSE(taken[i].Overlaps(taken[j])) << i << " and " << j;
    EXPECT_EQ(w->indexIndicator->layoutParent->childCount(), static_cast<int>(w->PageCount()));

    // A player reads every page and confirms; then the shop answers again.
    for (int page = 1; page < w->PageCount(); ++page) {
        Tap(Centre(*w->next.Get()));
        EXPECT_EQ(w->currentIndex, page);
    }
    ASSERT_TRUE(w->okay->gameObject().activeInHierarchy());
    Tap(Centre(*w->okay.Get()));
    StepSeconds(0.5);
    EXPECT_EQ(OpenWindow(), nullptr);
    const std::size_t heroes = roster->LiveCharacters().size();
    Tap(Centre(*Cards()[0]));
    EXPECT_EQ(roster->LiveCharacters().size(), heroes + 1) << "the shop takes touches once the window is gone";
}

} // namespace
