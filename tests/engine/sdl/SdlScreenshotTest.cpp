// Renders small scenes on the offscreen driver into PNGs and checks the pixels where the camera
// and the layout put things.
#include <gtest/gtest.h>

#include "engine/render/ShapeGeometry.h"
#include "engine/render/WorldBar.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/platform/Screen.h"
#include "engine/ui/TextMeasurer.h"
#include "tests/engine/sdl/SdlFixture.h"

using namespace Engine;

namespace {

class SdlScreenshotTest : public SdlTests::SdlFixture {};

const Color Background{0.1f, 0.2f, 0.3f, 1.0f};

TEST_F(SdlScreenshotTest, WorldAndUiAreDrawnWhereCameraAndLayoutPutThem) {
    Attach();
    TopDown();
    camera->backgroundColor = Background;
    const Color boxColor{0.2f, 0.8f, 0.4f, 1.0f};
    auto& box = MakeShape("hero", ShapeKind::Box, {0, 0, -2}, boxColor);
    box.center = {0, 0.5f, 0};
    auto& bar = box.gameObject().AddComponent<WorldBar>();
    bar.offset = {0, 1, 0.8f}; // above the box on screen
    bar.size = {1, 0.2f};
    bar.SetFill(0.5f);

    Canvas& canvas = MakeCanvas();
    canvas.gameObject().AddComponent<EventSystem>();
    auto& bottomLeft = MakeGraphic<Image>("bottom left", canvas.transform(), {80, 60}, {50, 40}, {0, 0});
    bottomLeft.SetColor(Color::Red());
    auto& topRight = MakeGraphic<Image>("top right", canvas.transform(), {80, 60}, {-50, -40}, {1, 1});
    topRight.SetColor(Color::Green());
    auto& disc = MakeGraphic<Image>("disc", canvas.transform(), {100, 100}, {0, 220});
    disc.SetSprite("circle");
    disc.SetColor(Color::Blue());
    // UI over the world: a small square on the box.
    Vector2 boxCenter = Screen(box.WorldCenter() + Vector3(0, 0.5f, 0));
    auto& onBox = MakeGraphic<Image>("on box", canvas.transform(), {20, 20}, boxCenter, {0, 0});
    onBox.SetColor({1, 0.5f, 0, 1});
    // A row wider than its masked viewport.
    RectTransform& viewport = MakeRect("viewport", canvas.transform(), {100, 100}, {130, -180});
    viewport.gameObject().AddComponent<RectMask2D>();
    auto& row = MakeGraphic<Image>("row", viewport, {300, 40});
    row.SetColor(Color::Yellow());

    StepFrames(1);
    PngImage shot = Shoot();
    ASSERT_EQ(shot.width, 540);
    ASSERT_EQ(shot.height, 960);

    // Lower-left origin: the bottom-left image is at the bottom of the picture, as input sees it.
    EXPECT_PIXEL(shot, 15, 15, Color::Red());
    EXPECT_PIXEL(shot, 85, 65, Color::Red());
    EXPECT_PIXEL(shot, 95, 40, Background);
    EXPECT_PIXEL(shot, 50, 75, Background);
    PointerEventData pointer;
    pointer.position = {50, 40};
    std::vector<RaycastResult> hits;
    EventSystem::current()->RaycastAll(pointer, hits);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits[0].gameObject.Get(), &bottomLeft.gameObject()) << "a touch there hits what is drawn there";
    EXPECT_PIXEL(shot, 490, 920, Color::Green());
    EXPECT_PIXEL(shot, 455, 945, Color::Green());

    // The circle look covers the middle of its rectangle, not its corners.
    EXPECT_PIXEL(shot, 270, 700, Color::Blue());
    EXPECT_PIXEL(shot, 270, 746, Color::Blue());
    EXPECT_PIXEL(shot, 224, 654, Background);

    // The box's top face (the camera looks straight down), with the UI square on its middle and
    // its bar above it, half filled from the left.
    Color top = ShapeGeometry::Shade(boxColor, Vector3::Up());
    EXPECT_PIXEL(shot, boxCenter.x + 30, boxCenter.y - 30, top);
    EXPECT_PIXEL(shot, boxCenter.x + 5, boxCenter.y + 5, Color(1, 0.5f, 0, 1));
    EXPECT_PIXEL(shot, boxCenter.x + 60, boxCenter.y, Background);
    Vector2 barCenter = Screen(bar.WorldAnchor());
    EXPECT_PIXEL(shot, barCenter.x - 20, barCenter.y, bar.color);
    EXPECT_PIXEL(shot, barCenter.x + 20, barCenter.y, Color(0.1f * 0.85f + Background.r * 0.15f, 0.1f * 0.85f + Background.g * 0.15f,
                                                             0.1f * 0.85f + Background.b * 0.15f, 1));

    // The mask cuts the row at the viewport's edge.
    Rect v = viewport.ScreenRect();
    EXPECT_PIXEL(shot, v.xMax() - 3, v.center().y, Color::Yellow());
    EXPECT_PIXEL(shot, v.xMax() + 3, v.center().y, Background);
    EXPECT_PIXEL(shot, v.xMin() + 3, v.center().y, Color::Yellow());
}

TEST_F(SdlScreenshotTest, ScreenPixelsAreScaledToTheRenderersOutput) {
    // A high-density window: the game's screen is half the size of what SDL draws into.
    Screen::SetSize(270, 480);
    Attach();
    Canvas& canvas = MakeCanvas();
    auto& corner = MakeGraphic<Image>("corner", canvas.transform(), {40, 30}, {25, 20}, {0, 0}); // 5..45 x 5..35
    corner.SetColor(Color::Red());
    RectTransform& viewport = MakeRect("viewport", canvas.transform(), {50, 50}, {-40, -40}, {1, 1}); // 205..255 x 415..465
    viewport.gameObject().AddComponent<RectMask2D>();
    MakeGraphic<Image>("wide", viewport, {200, 20}).SetColor(Color::Green());
    StepFrames(1);
    PngImage shot = Shoot();
    ASSERT_EQ(shot.width, 540);
    EXPECT_PIXEL(shot, 12, 12, Color::Red());
    EXPECT_PIXEL(shot, 88, 68, Color::Red());
    EXPECT_PIXEL(shot, 94, 40, camera->backgroundColor);
    EXPECT_PIXEL(shot, 412, 880, Color::Green());
    EXPECT_PIXEL(shot, 508, 880, Color::Green());
    EXPECT_PIXEL(shot, 404, 880, camera->backgroundColor); // clipped at the scaled mask edge
}

TEST_F(SdlScreenshotTest, TextIsDrawnOnItsLayoutBaselineWithTheMeasuredWidth) {
    Attach();
    ASSERT_NE(renderer->textMeasurer(), nullptr);
    Canvas& canvas = MakeCanvas();
    auto& text = MakeGraphic<Text>("label", canvas.transform(), {360, 80}, {0, 100});
    text.SetFontSize(48);
    text.SetAlignment(TextAnchor::MiddleCenter);
    text.SetText("HHHH");
    const Color gold{1.0f, 0.8f, 0.2f, 1.0f};
    text.SetColor(gold);
    StepFrames(1);
    PngImage shot = Shoot();

    auto runs = text.BuildDrawRuns();
    ASSERT_EQ(runs.size(), 1u);
    Vector3 origin = text.transform().TransformPoint({runs[0].x, runs[0].baseline, 0});
    float width = runs[0].width;
    EXPECT_NEAR(width, 4 * TextMeasurer::Current().Advance(U'H', 48, false, false), 1e-3f) << "laid out with the real font";

    // The lit pixels' bounds, over a region well around the text's rectangle.
    Rect area = text.rectTransform()->ScreenRect();
    int x0 = 10000, x1 = -1, y0 = 10000, y1 = -1;
    SdlTests::Rgb brightest;
    for (int y = static_cast<int>(area.yMin()) - 20; y < static_cast<int>(area.yMax()) + 20; ++y) {
        for (int x = static_cast<int>(area.xMin()) - 20; x < static_cast<int>(area.xMax()) + 20; ++x) {
            SdlTests::Rgb p = SdlTests::PixelAt(shot, static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            if (p.r < 128) continue;
            if (p.r + p.g + p.b > brightest.r + brightest.g + brightest.b) brightest = p;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    ASSERT_GE(x1, 0) << "some text was drawn";
    EXPECT_TRUE(SdlTests::Near(brightest, SdlTests::ToRgb(gold))) << SdlTests::Describe(brightest) << ": the glyphs take the text's colour";
    // Capital H sits on the baseline and rises about 0.73 of the size; side bearings are small.
    EXPECT_NEAR(static_cast<float>(y0), origin.y, 2.0f);
    EXPECT_NEAR(static_cast<float>(y1 - y0 + 1), 0.73f * 48, 3.0f);
    EXPECT_GE(static_cast<float>(x0), origin.x);
    EXPECT_LE(static_cast<float>(x0), origin.x + 8);
    EXPECT_LE(static_cast<float>(x1), origin.x + width);
    EXPECT_GE(static_cast<float>(x1), origin.x + width - 8);
}

TEST_F(SdlScreenshotTest, TextTexturesAreCachedWithinTheirCapacity) {
    SdlRendererOptions options;
    options.textCacheCapacity = 8;
    Attach(options);
    Canvas& canvas = MakeCanvas();
    auto& text = MakeGraphic<Text>("counter", canvas.transform(), {200, 50});
    text.SetText("same");
    for (int i = 0; i < 5; ++i) host->Render();
    EXPECT_EQ(renderer->cachedTextCount(), 1u) << "an unchanged text is drawn from its texture";
    for (int i = 0; i < 30; ++i) {
        text.SetText("count " + std::to_string(i));
        host->Render();
        EXPECT_LE(renderer->cachedTextCount(), 8u);
    }
}

TEST_F(SdlScreenshotTest, WithoutFontsEverythingButTextIsDrawn) {
    SdlRendererOptions options;
    options.fontDirectory = (DataDir() / "no fonts here").string();
    Attach(options);
    EXPECT_TRUE(logs->Contains("could not be read"));
    EXPECT_EQ(renderer->textMeasurer(), nullptr);
    EXPECT_EQ(TextMeasurer::Current().Advance(U'H', 10, false, false), 5.0f) << "the headless measurer stays";
    Canvas& canvas = MakeCanvas();
    MakeGraphic<Image>("panel", canvas.transform(), {100, 100}).SetColor(Color::Red());
    MakeGraphic<Text>("label", canvas.transform(), {100, 100}).SetText("unseen");
    StepFrames(1);
    PngImage shot = Shoot();
    EXPECT_PIXEL(shot, 270, 480, Color::Red());
}

TEST_F(SdlScreenshotTest, TheRealMeasurerIsInstalledWhileTheRendererLives) {
    Attach();
    const ITextMeasurer& m = TextMeasurer::Current();
    ASSERT_EQ(&m, renderer->textMeasurer().get());
    EXPECT_GT(m.Advance(U'W', 20, false, false), m.Advance(U'i', 20, false, false));
    EXPECT_NEAR(m.Advance(U'W', 40, false, false), 2 * m.Advance(U'W', 20, false, false), 1e-4f) << "advances scale with the size";
    EXPECT_GT(m.Advance(U'W', 20, true, false), m.Advance(U'W', 20, false, false)) << "bold is wider";
    EXPECT_EQ(m.Advance(U'\n', 20, false, false), 0.0f);
    EXPECT_EQ(m.Advance(U'\t', 20, false, false), m.Advance(U' ', 20, false, false));
    FontMetrics fm = m.Metrics(20, false, false);
    EXPECT_GT(fm.ascent, 0.0f);
    EXPECT_GT(fm.descent, 0.0f);
    EXPECT_GE(fm.lineHeight, fm.ascent + fm.descent - 0.5f);

    renderer.reset();
    EXPECT_EQ(TextMeasurer::Current().Advance(U'W', 20, false, false), 10.0f) << "back to the headless measurer";
}

} // namespace
