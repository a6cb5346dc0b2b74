// Renders the game's presentation test scene on the offscreen driver, as CI does, and checks that
// its main elements were drawn where its layout and its camera put them. Positions are read from
// the scene's objects, so the check follows the scene's layout.
#include <gtest/gtest.h>

#include "engine/platform/LaunchOptions.h"

#include "engine/render/BoardPlane.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/TestScene.h"
#include "tests/game/scenes/FramePrediction.h"

using namespace Engine;
using Quellor::Game::GameScenes;
using Quellor::Game::TestScene;

namespace {

class TestSceneScreenshotTest : public SdlTests::SdlFixture {
protected:
    TestSceneScreenshotTest() { buildScene = false; }

    // Pixels inside a text's rectangle that have its colour.
    static int LitPixels(const PngImage& shot, const Text& text) {
        Rect r = text.rectTransform()->ScreenRect();
        SdlTests::Rgb color = SdlTests::ToRgb(text.color());
        int lit = 0;
        for (int y = static_cast<int>(r.yMin()); y < static_cast<int>(r.yMax()); ++y)
            for (int x = static_cast<int>(r.xMin()); x < static_cast<int>(r.xMax()); ++x)
                lit += SdlTests::Near(SdlTests::PixelAt(shot, static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f), color, 40) ? 1 : 0;
        return lit;
    }
};

TEST_F(TestSceneScreenshotTest, ItsMainElementsAreDrawnWhereItsLayoutPutsThem) {
    Attach();
    GameScenes::RegisterAll();
    // Opened alone, as `--scene test` opens it: the battle scene's screens would cover its corners.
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
        EXPECT_GT(LitPixels(shot, *text), 10);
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
