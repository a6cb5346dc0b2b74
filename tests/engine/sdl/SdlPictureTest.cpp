// The sprites' pictures through the colour emoji font on the offscreen driver: drawn in colour
// where the layout puts them, rendered once whatever their size, and letters without the font.
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/render/PictureGlyphs.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/sdl/SdlPictureFont.h"
#include "engine/ui/Image.h"
#include "tests/engine/sdl/SdlFixture.h"

using namespace Engine;

namespace {

const char* const Bow = "\U0001F3F9";

class SdlPictureTest : public SdlTests::SdlFixture {
protected:
    void SetUp() override {
        SdlFixture::SetUp();
        SpriteLook look;
        look.color = Color::Clear();
        look.glyph = "Ar";
        look.picture = Bow;
        look.pictureScale = 1.0f;
        SpriteRegistry::Instance().Register("test_bow", look);
    }

    static bool FontInstalled() { return std::filesystem::exists(SdlPictureFont::DefaultPath); }

    // Pixels inside the rectangle that are clearly coloured (not grey like the clear colour).
    static int ColouredPixels(const PngImage& shot, const Rect& r) {
        int coloured = 0;
        for (int y = static_cast<int>(r.yMin()); y < static_cast<int>(r.yMax()); ++y)
            for (int x = static_cast<int>(r.xMin()); x < static_cast<int>(r.xMax()); ++x) {
                SdlTests::Rgb p = SdlTests::PixelAt(shot, static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                const int hi = std::max({p.r, p.g, p.b}), lo = std::min({p.r, p.g, p.b});
                coloured += hi - lo > 60 ? 1 : 0;
            }
        return coloured;
    }
};

TEST_F(SdlPictureTest, APictureIsDrawnInColourInsideItsImageAndRenderedOnceForEverySize) {
    if (!FontInstalled()) GTEST_SKIP() << "the colour emoji font is not installed";
    Attach();
    ASSERT_TRUE(renderer->hasPictureFont());
    camera->backgroundColor = {0.2f, 0.2f, 0.2f, 1.0f};
    Canvas& canvas = MakeCanvas();
    auto& big = MakeGraphic<Image>("big", canvas.transform(), {160, 160}, {120, 200}, {0, 0});
    big.SetSprite("test_bow");
    auto& small = MakeGraphic<Image>("small", canvas.transform(), {40, 40}, {400, 200}, {0, 0});
    small.SetSprite("test_bow");
    StepFrames(1);
    PngImage shot = Shoot("pictures.png");
    const RenderFrame& frame = renderer->lastFrame();
    for (const Image* image : {&big, &small}) {
        SCOPED_TRACE(image->gameObject().name);
        auto commands = frame.CommandsOf(image);
        ASSERT_EQ(commands.size(), 1u);
        ASSERT_EQ(commands[0]->type, RenderCommandType::Picture);
        const Rect r = image->rectTransform()->ScreenRect();
        const float area = r.width * r.height;
        EXPECT_GT(static_cast<float>(ColouredPixels(shot, r)), area * 0.1f) << "the bow's colours inside the image";
        // Nothing outside it: a band around the rectangle keeps the clear colour.
        const Rect band{r.x - 12, r.y - 12, r.width + 24, 8};
        EXPECT_EQ(ColouredPixels(shot, band), 0);
    }
    EXPECT_EQ(renderer->cachedPictureCount(), 1u) << "one glyph, rendered once, scaled where drawn";
    StepFrames(1);
    renderer->Draw();
    EXPECT_EQ(renderer->cachedPictureCount(), 1u);
}

TEST_F(SdlPictureTest, WithoutThePictureFontSpritesAreDrawnAsLettersWithOneWarning) {
    SdlRendererOptions options;
    options.pictureFontPath = (DataDir() / "missing" / "NoColorEmoji.ttf").string();
    Attach(options);
    EXPECT_FALSE(renderer->hasPictureFont());
    EXPECT_EQ(PictureGlyphs::Current(), nullptr);
    EXPECT_EQ(logs->Count("sprites are drawn as shapes and letters"), 1);
    Canvas& canvas = MakeCanvas();
    auto& image = MakeGraphic<Image>("icon", canvas.transform(), {100, 100});
    image.SetSprite("test_bow");
    StepFrames(2);
    renderer->Draw();
    auto commands = renderer->lastFrame().CommandsOf(&image);
    ASSERT_EQ(commands.size(), 1u);
    ASSERT_EQ(commands[0]->type, RenderCommandType::Text);
    EXPECT_EQ(renderer->lastFrame().Text(*commands[0]).text, "Ar");
    EXPECT_EQ(logs->Count("sprites are drawn as shapes and letters"), 1) << "warned once, not per frame";
}

TEST_F(SdlPictureTest, TheRendererTakesItsPicturesAwayWhenDestroyed) {
    if (!FontInstalled()) GTEST_SKIP() << "the colour emoji font is not installed";
    Attach();
    ASSERT_NE(PictureGlyphs::Current(), nullptr);
    EXPECT_TRUE(PictureGlyphs::Has(Bow));
    EXPECT_FALSE(PictureGlyphs::Has("A")) << "letters are not pictures";
    renderer.reset();
    EXPECT_EQ(PictureGlyphs::Current(), nullptr);
}

// Every picture the game's sprites name is in the font, so none falls back to letters.
TEST_F(SdlPictureTest, EveryPictureOfTheGameSpritesIsInTheFont) {
    if (!FontInstalled()) GTEST_SKIP() << "the colour emoji font is not installed";
    auto font = SdlPictureFont::Create();
    ASSERT_NE(font, nullptr);
    SpriteRegistry game;
    ASSERT_TRUE(game.LoadFromAssets().ok);
    int pictures = 0;
    for (const std::string& name : game.Names()) {
        const SpriteLook* look = game.Find(name);
        if (look->picture.empty()) continue;
        ++pictures;
        EXPECT_TRUE(font->Has(look->picture)) << name;
    }
    EXPECT_GT(pictures, 50);
}

} // namespace
