// Renders the game's presentation test scene on the offscreen driver, as CI does, and checks that
// its main elements were drawn where its layout and its camera put them. Positions are read from
// the scene's objects, so the check follows the scene's layout.
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/platform/LaunchOptions.h"
#include "engine/render/BoardPlane.h"
#include "engine/sdl/SdlPictureFont.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/TestScene.h"
#include "game/scenes/TestScenePictures.h"
#include "tests/engine/sdl/ScreenChecks.h"
#include "tests/game/scenes/FramePrediction.h"

using namespace Engine;
using Quellor::Game::GameScenes;
using Quellor::Game::TestScene;
using Quellor::Game::TestScenePictures;

namespace {

class TestSceneScreenshotTest : public SdlTests::SdlFixture {
protected:
    TestSceneScreenshotTest() { buildScene = false; }
};

TEST_F(TestSceneScreenshotTest, ItsMainElementsAreDrawnWhereItsLayoutPutsThem) {
    Attach();
    GameScenes::RegisterAll();
    // Opened as `--scene test` opens it, alone: the first level's battle screens would cover it.
    Engine::LaunchOptions::startScene = TestScene::SceneName;
    SceneManager::LoadScene(GameScenes::BaseSceneIndex);
    ASSERT_TRUE(RunUntil([] { return FindObjectOfType<TestScene>() != nullptr; }, 120)) << "the test scene loads";
    StepFrames(30);
    TestScene* scene = FindObjectOfType<TestScene>();
    ASSERT_NE(scene, nullptr);
    PngImage shot = Shoot("test_scene.png");
    const RenderFrame& frame = renderer->lastFrame(); // the frame in the picture

    // The corner squares: drawn over their layout rectangles, in their colours.
    for (const Image* image : {scene->particleSource.Get(), scene->particleTarget.Get()}) {
        ASSERT_NE(image, nullptr);
        SCOPED_TRACE(image->gameObject().name);
        auto commands = frame.CommandsOf(image);
        ASSERT_FALSE(commands.empty());
        RenderTests::ExpectRect(frame.Bounds(*commands[0]), image->rectTransform()->ScreenRect());
        SdlTests::Seen seen = SdlTests::Look(shot, frame, image);
        EXPECT_GT(seen.visible, 0);
        EXPECT_EQ(seen.wrong, 0) << seen.firstWrong;
    }

    // The labels: their text lit inside their rectangles.
    Transform* title = scene->transform().Find("Title");
    ASSERT_NE(title, nullptr);
    for (const Text* text : {title->gameObject().GetComponent<Text>(), scene->counterText.Get(), scene->statusText.Get()}) {
        ASSERT_NE(text, nullptr);
        SCOPED_TRACE(text->gameObject().name);
        ASSERT_FALSE(text->text().empty());
        EXPECT_FALSE(frame.CommandsOf(text).empty());
        EXPECT_GT(SdlTests::LitPixels(shot, text->rectTransform()->ScreenRect(), text->color()), 10);
    }

    // The world: the board and the pieces, where the live camera puts them (a window may stand in
    // front of some of them).
    auto* board = FindObjectOfType<BoardPlane>();
    ASSERT_NE(board, nullptr);
    SdlTests::Seen boardSeen = SdlTests::Look(shot, frame, board);
    EXPECT_GT(boardSeen.visible, 0);
    EXPECT_EQ(boardSeen.wrong, 0) << boardSeen.firstWrong;
    int pieces = 0, piecesSeen = 0;
    for (ShapeRenderer* shape : FindObjectsOfType<ShapeRenderer>()) {
        if (shape->gameObject().name.rfind("TestPiece", 0) != 0) continue;
        SCOPED_TRACE(shape->gameObject().name);
        ++pieces;
        EXPECT_FALSE(frame.CommandsOf(shape).empty()) << "in the camera's view";
        SdlTests::Seen seen = SdlTests::Look(shot, frame, shape);
        piecesSeen += seen.visible > 0 ? 1 : 0;
        EXPECT_EQ(seen.wrong, 0) << seen.firstWrong;
    }
    EXPECT_GT(pieces, 0);
    EXPECT_GT(piecesSeen, 0);

    // The picture row: each icon's picture drawn in colour inside its layout rectangle, over what
    // the frame would show there without it.
    Transform* row = scene->transform().Find(TestScenePictures::RowName);
    ASSERT_NE(row, nullptr);
    const bool pictureFont = std::filesystem::exists(SdlPictureFont::DefaultPath);
    EXPECT_TRUE(pictureFont) << "the colour emoji font is not installed: scripts/setup installs it";
    RenderFrame withoutPictures = frame;
    std::erase_if(withoutPictures.commands, [](const RenderCommand& c) { return c.type == RenderCommandType::Picture; });
    int rowSamples = 0, rowColoured = 0;
    for (const char* sprite : TestScenePictures::Sprites) {
        if (!pictureFont) break;
        SCOPED_TRACE(sprite);
        Transform* icon = row->Find(std::string("Picture_") + sprite);
        ASSERT_NE(icon, nullptr);
        const Image* image = icon->gameObject().GetComponent<Image>();
        const Rect r = image->rectTransform()->ScreenRect();
        const RenderCommand* picture = nullptr;
        for (const RenderCommand* c : frame.CommandsOf(image))
            if (c->type == RenderCommandType::Picture) picture = c;
        ASSERT_NE(picture, nullptr) << "drawn as a picture, not as letters";
        const Rect b = frame.Bounds(*picture);
        EXPECT_TRUE(r.Contains(b.min()) && r.Contains(b.max())) << "inside the image's rectangle";
        int samples = 0, changed = 0, coloured = 0;
        for (int i = 1; i < 12; ++i) {
            for (int j = 1; j < 12; ++j) {
                Vector2 p{std::floor(b.x + b.width * static_cast<float>(i) / 12) + 0.5f,
                          std::floor(b.y + b.height * static_cast<float>(j) / 12) + 0.5f};
                SdlTests::Prediction under = SdlTests::Predict(withoutPictures, p, SdlTests::HostClear());
                if (!under.known) continue;
                ++samples;
                SdlTests::Rgb actual = SdlTests::PixelAt(shot, p.x, p.y);
                if (SdlTests::Near(actual, SdlTests::ToRgb(under.color), 40)) continue;
                ++changed;
                coloured += std::max({actual.r, actual.g, actual.b}) - std::min({actual.r, actual.g, actual.b}) > 40 ? 1 : 0;
            }
        }
        EXPECT_GT(samples, 60);
        EXPECT_GT(changed, samples / 4) << "the picture covers much of its square";
        rowSamples += samples;
        rowColoured += coloured;
    }
    if (pictureFont) {
        EXPECT_GT(rowColoured, rowSamples / 10) << "in colour (a stone or a spider may be grey)";
    }

    // Everywhere else the picture agrees with the frame too.
    int known = 0, wrong = 0;
    std::string firstWrong;
    for (int y = 4; y < shot.height; y += 16) {
        for (int x = 4; x < shot.width; x += 16) {
            Vector2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            SdlTests::Prediction pr = SdlTests::Predict(frame, p, SdlTests::HostClear());
            if (!pr.known) continue;
            ++known;
            SdlTests::Rgb actual = SdlTests::PixelAt(shot, p.x, p.y), expected = SdlTests::ToRgb(pr.color);
            if (!SdlTests::Near(actual, expected, SdlTests::BlendTolerance) && wrong++ == 0)
                firstWrong = "at (" + std::to_string(x) + ", " + std::to_string(y) + "): " + SdlTests::Describe(actual) + " instead of " +
                             SdlTests::Describe(expected);
        }
    }
    EXPECT_GT(known, 1000);
    EXPECT_EQ(wrong, 0) << firstWrong;
}

} // namespace
