// The video tutorial window played as a player does: it opens on a first start, pages through the
// real clips (decoded, their pictures shown by the raw image) with Back and Next tapped at their
// places on the screen, and Okay remembers it for good; and the pages that cannot play: a
// one-page or empty tutorial, a clip that is missing or does not decode, a refused asset.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BaseScripts/Runtime/WindowService/WindowServiceSettings.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/platform/AssetFiles.h"
#include "engine/platform/Paths.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/video/VideoDecoder.h"
#include "game/scenes/VideoTutorialBuilder.h"
#include "game/tutorials/VideoTutorialController.h"
#include "game/tutorials/VideoTutorialWindow.h"
#include "tests/game/ServicesFixture.h"
#include "tests/support/TouchDriver.h"

namespace {

using namespace Quellor::Game;
namespace Windows = Tovane::BaseServices::Windows;

// Plays the video tutorial window from its first opening to Okay, with scripted touches, real clip
// files and a renderer that needs no screen. A test gives page data to a controller through
// MakeController and steps time until the window is open; OpenWindow then finds it, and TapButton
// sends touches through the input and event systems. The scripted input source outlives game
// restarts, while the input system and the scene's event system are rebuilt by Restart, always in
// that order. Decoding pictures and the streaming folder are process-wide settings, so TearDown
// puts them back for the tests that follow.
class VideoTutorialTests : public GameTests::ServicesFixture {
protected:
    void SetUp() override {
        // Turned on before the services and any player exist, so every clip in the test is decoded
        // into pictures.
        Engine::VideoPlayer::SetPicturesWanted(true);
        ServicesFixture::SetUp();
        StartInput();
    }
    void TearDown() override {
        // The input system goes before the services are torn down, as it does in Restart.
        input.reset();
        Engine::VideoPlayer::SetPicturesWanted(false);
        Engine::Paths::SetStreamingAssetsPath({}); // a process-wide setting
        ServicesFixture::TearDown();
    }

    // The game's own window settings, with the window's templates.
    void ConfigureSettings(Tovane::BaseServices::TovaneSettings& settings) override {
        // The templates are registered before the settings are read, so the windows the settings
        // name can be built when the controller asks for one.
        VideoTutorialBuilder::RegisterTemplates();
        const std::string path = "settings/WindowServiceSettings.json";
        std::string error;
        ASSERT_TRUE(
            Windows::LoadWindowServiceSettings(Engine::AssetFiles::ReadJson(path), path, settings.windowServiceSettings, error))
            << error;
    }

    // The input system reads from the fixture's source, which stays the same object; the finger,
    // bound to that source, therefore keeps working after a restart.
    void StartInput() {
        input = std::make_unique<Engine::InputSystem>(&source);
        AddSystem<Engine::EventSystem>("EventSystem");
    }

    // The old input system is released before the game restarts, and a new one is made afterwards,
    // because the event system has to be added to the new scene. The save survives, which is what
    // lets a test look at a later start.
    void Restart() {
        input.reset();
        RestartGame();
        StartInput();
    }

    // The fields are set before any frame is stepped, so the controller has its data and its
    // autoStart choice when it starts. Callers must step time themselves before they look for the
    // window.
    VideoTutorialController& MakeController(std::shared_ptr<const VideoTutorialData> data, bool autoStart = false) {
        auto& controller = AddSystem<VideoTutorialController>("VideoTutorialController");
        controller.videoTutorialData = std::move(data);
        controller.autoStart = autoStart;
        return controller;
    }

    static std::shared_ptr<const VideoTutorialData> Pages(std::vector<GifTutorialData> pages) {
        auto data = std::make_shared<VideoTutorialData>();
        data->title = "How to play";
        data->videoDatas = std::move(pages);
        return data;
    }

    // Gives null both when the window is not open and when the open one is of another type, so
    // tests can use it for "open" and "closed" alike.
    static VideoTutorialWindow* OpenWindow() {
        Windows::Window* window = nullptr;
        if (!Tovane::BaseServices::TovaneServices::WindowService()->IsWindowOpen(VideoTutorialWindow::VideoTutorialWindowId,
                                                                                 window))
            return nullptr;
        return dynamic_cast<VideoTutorialWindow*>(window);
    }

    // Looks at the whole hierarchy, so a button under a hidden parent counts as not shown, as does
    // an empty handle.
    static bool Shown(const Engine::Handle<Engine::Button>& button) {
        return button.Get() != nullptr && button->gameObject().activeInHierarchy();
    }

    // The page's buttons: whether Back can be pressed, and which of Next and Okay is shown.
    static void ExpectButtons(const VideoTutorialWindow& w, bool backUsable, bool nextShown, bool okayShown) {
        // Back is judged by whether it can be pressed, not by whether it is visible, while Next
        // and Okay replace each other.
        EXPECT_EQ(w.back->interactable(), backUsable);
        EXPECT_EQ(Shown(w.next), nextShown);
        EXPECT_EQ(Shown(w.okay), okayShown);
    }

    // Taps at the button's place on the screen, so a button covered by something else would not
    // answer; calling its handler would miss that. A failed assertion leaves this helper, not the
    // test that called it.
    void TapButton(const Engine::Handle<Engine::Button>& button) {
        ASSERT_TRUE(Shown(button));
        finger.Tap(*Engine::RectTransform::Of(button->gameObject()));
    }

    static std::string StreamingPath(const std::string& relative) {
        return Engine::Paths::Combine(Engine::Paths::StreamingAssetsPath(), relative);
    }

    const Engine::RenderCommand* PictureCommand(const VideoTutorialWindow& w) {
        // The frame is kept in a member because the returned command points into it. The next call
        // replaces the frame, so an earlier pointer must not be used after that.
        frame = Engine::NullRenderer().WouldDraw();
        for (const Engine::RenderCommand* c : frame.CommandsOf(w.rawImage.Get()))
            if (c->type == Engine::RenderCommandType::Texture) return c;
        return nullptr;
    }

    // Warnings about the clips (a restart's own start-up warnings aside).
    int ClipWarnings() const {
        // Counts by the text that begins the player's own warnings, over the whole log so far; a
        // test takes the difference between two calls.
        int n = 0;
        for (const std::string& m : logs->Messages(Engine::LogLevel::Warning))
            n += m.find("VideoPlayer on ") != std::string::npos ? 1 : 0;
        return n;
    }

    // Declared before the input system and the finger, which both refer to it, so it is built
    // first and destroyed last.
    Engine::ScriptedInputSource source;
    std::unique_ptr<Engine::InputSystem> input;
    // The driver gets a way to step frames, so that the game can process a touch while it is being
    // played.
    TestSupport::TouchDriver finger{source, [this](int frames) { StepFrames(frames); }};
    Engine::RenderFrame frame;
};

TEST_F(VideoTutorialTests, APlayerPagesThroughTheRealClipsByTouchAndOkayRemembersIt) {
    const auto data = VideoTutorialData::LoadAsset();
    // Two pages at least, since the steps at the end go back from the last page and expect a
    // usable Back button there... and a shown Next.
    ASSERT_GE(data->videoDatas.size(), 2u);
    EXPECT_EQ(logs->Count(Engine::LogLevel::Error), 0) << "the game's asset is read whole";
    MakeController(data);
    StepSeconds(0.5); // the show animation and the clip's sizing
    VideoTutorialWindow* w = OpenWindow();
    ASSERT_NE(w, nullptr) << "opened on the first start";
    EXPECT_EQ(w->titleText->text(), data->title);
    ASSERT_EQ(w->indexIndicator->layoutParent->childCount(), static_cast<int>(data->videoDatas.size()));
    EXPECT_EQ(w->indexIndicator->activeIndexTransform->GetSiblingIndex(), 0);
    // The width of the picture follows the height of its frame: a frame 400 high gives a clip 380
    // wide.
    EXPECT_EQ(Engine::RectTransform::Of(w->videoPlayer->gameObject())->sizeDelta().x,
              Engine::RectTransform::Of(w->videoPlayer->transform().parent()->gameObject())->sizeDelta().y * 0.95f)
        << "the clip is squared to its frame";

    const int pages = static_cast<int>(data->videoDatas.size());
    for (int page = 0; page < pages; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        const GifTutorialData& expected = data->videoDatas[static_cast<std::size_t>(page)];
        EXPECT_EQ(w->currentIndex, page);
        EXPECT_EQ(w->tutorialText->text(), expected.text);
        EXPECT_EQ(w->indexIndicator->activeIndexTransform->GetSiblingIndex(), page);
        // With three pages, page 0 shows Next with Back disabled, page 1 shows Next with Back
        // enabled, and page 2 shows Okay with Back enabled.
        ExpectButtons(*w, page > 0, page < pages - 1, page == pages - 1);
        EXPECT_FALSE(w->IsShowingStill());

        // The file as the decoder reads it: its size and how many pictures one pass shows.
        const std::string path = StreamingPath(expected.videoPath);
        // A second decoder, independent of the player, reads the same file to give the values the
        // player is compared with.
        auto decoder = Engine::VideoDecoder::Open(path);
        ASSERT_NE(decoder, nullptr) << path;
        std::vector<std::uint8_t> rgba;
        double at = 0;
        int pictures = 0;
        while (decoder->NextFrame(rgba, at)) ++pictures;
        EXPECT_EQ(decoder->width(), 270);
        EXPECT_EQ(decoder->height(), 480);
        EXPECT_GE(decoder->duration(), 2.0) << "a few seconds";
        EXPECT_LE(decoder->duration(), 5.0);
        EXPECT_LT(std::filesystem::file_size(path), 300u * 1024u) << "small";

        Engine::VideoPlayer& player = *w->videoPlayer;
        ASSERT_TRUE(RunUntil([&] { return player.isPlaying(); }, 10));
        EXPECT_EQ(player.url, path);
        EXPECT_TRUE(player.isLooping);
        EXPECT_EQ(player.width(), decoder->width());
        EXPECT_EQ(player.height(), decoder->height());
        EXPECT_EQ(w->rawImage->texture, player.texture());
        // One whole pass, from one loop point to the next, shows every picture of the file once.
        std::vector<std::uint64_t> atLoops;
        // Measured between two loop points, because the player may have shown pictures before the
        // handler was attached. If a file holds 60 pictures and the first loop comes at version
        // 75, the second must come at 135; a skipped or repeated picture changes the difference.
        auto s = player.loopPointReached.Subscribe([&](Engine::VideoPlayer& p) { atLoops.push_back(p.pictureVersion()); });
        ASSERT_TRUE(RunUntil([&] { return atLoops.size() == 2; }, 60 * 12)) << "the clip loops";
        EXPECT_EQ(atLoops[1] - atLoops[0], static_cast<std::uint64_t>(pictures));
        EXPECT_TRUE(player.isPlaying());

        const Engine::RenderCommand* drawn = PictureCommand(*w);
        ASSERT_NE(drawn, nullptr) << "the raw image draws the decoded picture";
        EXPECT_EQ(frame.Texture(*drawn).width, 270);
        // Equal versions show that the image draws the player's latest picture, not one left over
        // from an earlier upload.
        EXPECT_EQ(frame.Texture(*drawn).version, player.pictureVersion());

        // On the last page Next is hidden, and TapButton would fail on it.
        if (page < pages - 1) TapButton(w->next);
    }

    // Back from the last page, then Next again, by touch.
    TapButton(w->back);
    EXPECT_EQ(w->currentIndex, pages - 2);
    ExpectButtons(*w, true, true, false);
    TapButton(w->next);
    EXPECT_EQ(w->currentIndex, pages - 1);

    // Seeing all the pages is not enough: the key may appear only after Okay.
    EXPECT_FALSE(Save().CheckKeyExist(VideoTutorialController::VideoTutorialCompletedKey));
    TapButton(w->okay);
    EXPECT_EQ(Save().LoadData(VideoTutorialController::VideoTutorialCompletedKey), "true");
    EXPECT_EQ(OpenWindow(), nullptr) << "closed";
    // The window service reports the window closed right after the tap, while its object is given
    // time to disappear before it is searched for.
    StepSeconds(0.5);
    EXPECT_TRUE(Engine::FindObjectsOfType<VideoTutorialWindow>().empty()) << "and gone";
}

TEST_F(VideoTutorialTests, OnceConfirmedALaterStartOpensItOnlyWithAutoStart) {
    const auto data = Pages({{"tutorials/buy_hero.mp4", "Buy"}, {"tutorials/merge_heroes.mp4", "Merge"}});
    MakeController(data);
    StepSeconds(0.5);
    ASSERT_NE(OpenWindow(), nullptr);
    // Called directly, since this test is about what is remembered, not about touches.
    OpenWindow()->Okay();
    StepSeconds(0.5);

    // Both passes start from the key saved above, so the only difference between them is
    // autoStart. The pass without it opens nothing and so leaves the save as it was.
    for (const bool autoStart : {false, true}) {
        SCOPED_TRACE(autoStart ? "autoStart" : "no autoStart");
        Restart();
        MakeController(data, autoStart);
        StepSeconds(0.5);
        EXPECT_EQ(OpenWindow() != nullptr, autoStart);
    }
}

TEST_F(VideoTutorialTests, NextOnTheLastPageAndBackOnTheFirstKeepThePageAndReplayItsClip) {
    MakeController(Pages({{"tutorials/buy_hero.mp4", "Buy"}, {"tutorials/merge_heroes.mp4", "Merge"}}));
    StepSeconds(1.0);
    VideoTutorialWindow* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    Engine::VideoPlayer& player = *w->videoPlayer;
    // The first pass presses Back on page 0. The second moves on to page 1 and presses Next there,
    // where no further page exists.
    for (const int page : {0, 1}) {
        SCOPED_TRACE("page " + std::to_string(page));
        if (page == 1) w->Next();
        StepSeconds(1.0);
        // Proves that the clip had moved on, so that a time below 0.1 afterwards can only mean it
        // began again.
        ASSERT_GT(player.time(), 0.5);
        // Called on the window directly, because on these pages the buttons cannot be tapped: Back
        // is disabled on the first and Next is hidden on the last.
        page == 0 ? w->Back() : w->Next();
        EXPECT_EQ(w->currentIndex, page);
        StepFrames(2);
        EXPECT_TRUE(player.isPlaying()) << "the same clip plays again";
        EXPECT_LT(player.time(), 0.1) << "from its start";
        EXPECT_FALSE(w->IsShowingStill());
    }
}

// Pages that cannot play as a clip: the window still shows, pages and closes.
TEST_F(VideoTutorialTests, TutorialsWithTooFewPagesOrBrokenClipsStillPageAndClose) {
    const std::string garbage = "tutorials/garbage_clip.mp4";
    // Okay is expected wherever nextOnFirst is false. The number of warnings is for one load of
    // the broken clip and is scaled below by how often it is loaded.
    struct Case {
        const char* what;
        std::vector<GifTutorialData> pages;
        bool nextOnFirst;
        std::vector<bool> still; // per page: whether its clip is replaced by the still panel
        int warnings;
    } cases[] = {
        {"one page: Okay, the last-page rule wins", {{"tutorials/buy_hero.mp4", "Only"}}, false, {false}, 0},
        {"no pages: Okay and no clip", {}, false, {}, 0},
        {"a missing clip",
         {{"tutorials/no_such_clip.mp4", "Missing"}, {"tutorials/buy_hero.mp4", "Fine"}},
         true,
         {true, false},
         1},
        {"a clip that does not decode", {{"tutorials/buy_hero.mp4", "Fine"}, {garbage, "Garbage"}}, true, {false, true}, 1},
    };
    // A file that is no video, in a streaming folder of the test's own.
    const std::filesystem::path streaming = DataDir() / "streaming";
    std::filesystem::create_directories(streaming / "tutorials");
    // The source path is taken from the current streaming folder, so the copy must be made before
    // that folder is switched. No file is made for the missing clip, and that is its whole defect.
    std::filesystem::copy_file(Engine::Paths::Combine(Engine::Paths::StreamingAssetsPath(), "tutorials/buy_hero.mp4"),
                               streaming / "tutorials/buy_hero.mp4");
    { std::ofstream(streaming / garbage) << "this is not a video file at all"; }
    // From here on clips are looked up in the test's own folder; TearDown restores the setting.
    Engine::Paths::SetStreamingAssetsPath(streaming.string());

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        // Taken after the restart, because the log also holds the warnings of earlier cases.
        const int warningsBefore = ClipWarnings();
        // autoStart is needed because the first case ends with Okay, and its saved key would keep
        // the window closed in the later ones.
        MakeController(Pages(c.pages), true);
        StepSeconds(0.5);
        VideoTutorialWindow* w = OpenWindow();
        ASSERT_NE(w, nullptr);
        // The window opens on page 0, so Back is disabled in every case, even where there are no
        // pages.
        ExpectButtons(*w, false, c.nextOnFirst, !c.nextOnFirst);
        EXPECT_EQ(w->indexIndicator->layoutParent->childCount(), static_cast<int>(c.pages.size()));
        if (c.pages.empty()) {
            // With no pages nothing is loaded, so neither the picture nor the still panel may
            // show: the still panel stands in for a broken clip, not for an absent one.
            EXPECT_TRUE(w->videoPlayer->url.empty()) << "no clip";
            EXPECT_FALSE(w->videoPlayer->isPlaying());
            EXPECT_FALSE(w->rawImage->gameObject().activeInHierarchy());
            EXPECT_FALSE(w->IsShowingStill());
            EXPECT_EQ(w->tutorialText->text(), "");
        }
        for (std::size_t page = 0; page < c.pages.size(); ++page) {
            SCOPED_TRACE("page " + std::to_string(page));
            if (page > 0) {
                TapButton(w->next);
                // Gives the new page's clip time to start playing or to fail before it is judged.
                StepSeconds(0.2);
            }
            EXPECT_EQ(w->tutorialText->text(), c.pages[page].text);
            EXPECT_EQ(w->IsShowingStill(), c.still[page]);
            // Picture and still panel exclude each other: a page that shows the still must have
            // its image hidden and its player stopped.
            if (c.still[page]) {
                EXPECT_EQ(w->stillText->text(), c.pages[page].text) << "the caption on the still panel";
                EXPECT_FALSE(w->rawImage->gameObject().activeInHierarchy());
                EXPECT_FALSE(w->videoPlayer->isPlaying());
            } else {
                EXPECT_TRUE(w->videoPlayer->isPlaying());
            }
        }
        if (c.pages.size() == 2) {
            // Back to the first page and forward again: each page shows as it did.
            TapButton(w->back);
            StepSeconds(0.2);
            EXPECT_EQ(w->IsShowingStill(), c.still[0]);
            TapButton(w->next);
            StepSeconds(0.2);
            EXPECT_EQ(w->IsShowingStill(), c.still[1]);
        }
        // In a two-page case the broken clip is loaded twice. If it is on page 0, it loads at the
        // opening and again after Back; if it is on page 1, it loads at each of the two Next taps.
        // One warning per load gives 2, and the one-page and empty cases give 0.
        EXPECT_EQ(ClipWarnings() - warningsBefore, c.warnings * (c.pages.size() == 2 ? 2 : 1))
            << "one warning each time the broken clip is loaded";
        TapButton(w->okay);
        EXPECT_EQ(OpenWindow(), nullptr);
        EXPECT_TRUE(Save().CheckKeyExist(VideoTutorialController::VideoTutorialCompletedKey));
    }
}

TEST_F(VideoTutorialTests, ARefusedAssetIsLoggedAndGivesATutorialWithNoPages) {
    const std::filesystem::path assets = DataDir() / "assets";
    std::filesystem::create_directories(assets / "tutorials");
    struct Case {
        const char* what;
        const char* text;
    } cases[] = {
        {"an unknown field", R"({"title": "T", "videoDatas": [], "speed": 2})"},
        {"a page without its caption", R"({"title": "T", "videoDatas": [{"videoPath": "a.mp4"}]})"},
        {"not JSON", "{"},
    };
    // Each case writes its text over the same file, and the stream is closed by its own block
    // before the asset is read.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::filesystem::path file = assets / "tutorials/broken.json";
        { std::ofstream(file) << c.text; }
        // Errors add up over the cases, so exactly one more than this count ties the refusal to
        // the present text.
        const int errors = logs->Count(Engine::LogLevel::Error);
        const auto data = VideoTutorialData::LoadAsset(file.string());
        // A refusal still gives an object, with an empty page list, so a caller can open the
        // window on it as in the case without pages above.
        ASSERT_NE(data, nullptr);
        EXPECT_TRUE(data->videoDatas.empty());
        EXPECT_EQ(logs->Count(Engine::LogLevel::Error), errors + 1);
        EXPECT_TRUE(logs->Contains("Video tutorial asset refused"));
    }
}

} // namespace
