#include <cmath>

#include <gtest/gtest.h>

#include "engine/render/PictureGlyphs.h"
#include "engine/render/Polygon2D.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/render/UIDrawList.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/RenderFixture.h"

using namespace Engine;

namespace {

class UIDrawListTest : public RenderTests::RenderFixture {
protected:
    template <class G>
    G& Make(const std::string& name, Transform& parent, Vector2 size, Vector2 position = {}) {
        return MakeGraphic<G>(name, parent, size, position);
    }
    RenderFrame Draw() {
        RenderFrame frame;
        UIDrawList::Append(UIDrawWalk::Collect(), sprites, frame);
        return frame;
    }
    static float Area(const RenderFrame& f, const Object* source) {
        float a = 0;
        for (const RenderCommand* c : f.CommandsOf(source))
            if (c->type == RenderCommandType::Polygon) a += RenderTests::PolygonArea(f, *c);
        return a;
    }
    static bool Covers(const RenderFrame& f, const Object* source, Vector2 p) {
        for (const RenderCommand* c : f.CommandsOf(source))
            if (c->type == RenderCommandType::Polygon && RenderTests::PolygonContains(f, *c, p)) return true;
        return false;
    }
    SpriteRegistry sprites;
};

void ExpectColor(Color actual, Color expected, const char* what = "") {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-4f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-4f) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-4f) << what;
}

TEST_F(UIDrawListTest, ImagesDrawTheirSpriteLookTintedByTheirColour) {
    auto& canvas = MakeCanvas();
    auto& image = Make<Image>("icon", canvas.transform(), {120, 80}, {30, -40});
    image.SetColor({1, 0.5f, 1, 0.5f});
    Rect rect = image.rectTransform()->ScreenRect();
    struct Case {
        SpriteShape shape;
        float areaFraction;
    };
    const float pi = 3.14159265f;
    for (Case c : {Case{SpriteShape::Rect, 1.0f}, Case{SpriteShape::RoundedRect, 1.0f - (4 - pi) * 0.16f * 0.16f * 80 * 80 / (120 * 80)},
                   Case{SpriteShape::Circle, pi / 4}}) {
        SCOPED_TRACE(static_cast<int>(c.shape));
        SpriteLook look;
        look.shape = c.shape;
        look.cornerRadius = 0.16f;
        look.color = {0.5f, 1, 1, 1};
        look.glyph = "\u2694";
        look.glyphColor = {1, 1, 0, 1};
        look.glyphScale = 0.5f;
        sprites.Register("sword", look);
        image.SetSprite("sword");
        RenderFrame frame = Draw();
        auto commands = frame.CommandsOf(&image);
        ASSERT_EQ(commands.size(), 2u) << "the body, then its glyph";
        ExpectColor(frame.Vertices(*commands[0])[0].color, {0.5f, 0.5f, 1, 0.5f});
        RenderTests::ExpectRect(frame.Bounds(*commands[0]), rect);
        EXPECT_NEAR(RenderTests::PolygonArea(frame, *commands[0]) / (rect.width * rect.height), c.areaFraction, 0.01f);

        const RenderText& glyph = frame.Text(*commands[1]);
        EXPECT_EQ(glyph.text, "\u2694");
        EXPECT_NEAR(glyph.pixelSize, 40.0f, 1e-3f) << "half the shorter side";
        ExpectColor(glyph.color, {1, 0.5f, 0, 0.5f});
        // Headless metrics: one advance of half the size, ascent 0.8 and descent 0.2 around the middle.
        EXPECT_NEAR(glyph.origin.x, rect.center().x - 10.0f, 1e-3f);
        EXPECT_NEAR(glyph.origin.y, rect.center().y - 12.0f, 1e-3f);
    }

    // A look without a body (an icon over a background) draws only its glyph.
    SpriteLook glyphOnly;
    glyphOnly.color = Color::Clear();
    glyphOnly.glyph = "+";
    sprites.Register("plus", glyphOnly);
    image.SetSprite("plus");
    RenderFrame frame = Draw();
    ASSERT_EQ(frame.CommandsOf(&image).size(), 1u);
    EXPECT_EQ(frame.CommandsOf(&image)[0]->type, RenderCommandType::Text);

    // No sprite: a plain rectangle of the colour; a transparent image draws nothing.
    image.SetSprite("");
    frame = Draw();
    ASSERT_EQ(frame.CommandsOf(&image).size(), 1u);
    EXPECT_EQ(frame.Vertices(*frame.CommandsOf(&image)[0]).size(), 4u);
    image.SetColor(Color::Clear());
    EXPECT_TRUE(Draw().CommandsOf(&image).empty());
}

// Pictures stand in for the letters only where the backend's picture font holds them.
TEST_F(UIDrawListTest, APictureReplacesTheLettersWhenThePictureFontHoldsIt) {
    auto& canvas = MakeCanvas();
    auto& image = Make<Image>("icon", canvas.transform(), {120, 80}, {10, -20});
    image.SetColor({1, 1, 1, 0.5f});
    SpriteLook look;
    look.color = {0.2f, 0.4f, 0.6f, 1};
    look.glyph = "Ar";
    look.picture = "\U0001F3F9";
    look.pictureScale = 0.75f;
    sprites.Register("archer", look);
    image.SetSprite("archer");
    const Rect rect = image.rectTransform()->ScreenRect();
    struct Case {
        const char* what;
        std::set<std::string, std::less<>> held;
        bool installed;
        RenderCommandType expected;
    };
    const Case cases[] = {
        {"no picture font", {}, false, RenderCommandType::Text},
        {"a font without the glyph", {"\U0001F47A"}, true, RenderCommandType::Text},
        {"a font with the glyph", {"\U0001F3F9"}, true, RenderCommandType::Picture},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.installed)
            RenderTests::InstallPictures(c.held);
        else
            PictureGlyphs::Set(nullptr);
        RenderFrame frame = Draw();
        auto commands = frame.CommandsOf(&image);
        ASSERT_EQ(commands.size(), 2u) << "the body, then the picture or the letters";
        EXPECT_EQ(commands[0]->type, RenderCommandType::Polygon);
        ASSERT_EQ(commands[1]->type, c.expected);
        if (c.expected == RenderCommandType::Text) {
            EXPECT_EQ(frame.Text(*commands[1]).text, "Ar");
            continue;
        }
        const RenderPicture& p = frame.Picture(*commands[1]);
        EXPECT_EQ(p.glyph, "\U0001F3F9");
        ExpectColor(p.tint, {1, 1, 1, 0.5f});
        // A square of the scale times the shorter side, centred, upright.
        RenderTests::ExpectRect(frame.Bounds(*commands[1]), {rect.center().x - 30, rect.center().y - 30, 60, 60});
        EXPECT_NEAR(p.corners[0].y, p.corners[1].y, 1e-3f) << "the top edge is level";
        EXPECT_GT(p.corners[0].y, p.corners[3].y) << "the first corner is on top";
    }
    PictureGlyphs::Set(nullptr);
}

TEST_F(UIDrawListTest, UnknownSpritesDrawTheFallbackAndAreReportedOnce) {
    auto& canvas = MakeCanvas();
    auto& image = Make<Image>("icon", canvas.transform(), {50, 50});
    image.SetSprite("no_such_sprite");
    auto& raw = Make<RawImage>("avatar", canvas.transform(), {50, 50}, {100, 0});
    raw.texture = "no_such_sprite";
    for (int frameIndex = 0; frameIndex < 2; ++frameIndex) {
        RenderFrame frame = Draw();
        for (const Object* source : {static_cast<const Object*>(&image), static_cast<const Object*>(&raw)}) {
            auto commands = frame.CommandsOf(source);
            ASSERT_EQ(commands.size(), 2u);
            ExpectColor(frame.Vertices(*commands[0])[0].color, SpriteRegistry::FallbackLook().color);
            EXPECT_EQ(frame.Text(*commands[1]).text, "?");
        }
    }
    EXPECT_EQ(logs->Count("Unknown sprite 'no_such_sprite'"), 1);
}

TEST_F(UIDrawListTest, FilledImagesDrawOnlyTheirFilledPart) {
    auto& canvas = MakeCanvas();
    auto& image = Make<Image>("fill", canvas.transform(), {100, 100});
    image.type = ImageType::Filled;
    Rect r = image.rectTransform()->ScreenRect();
    auto at = [&](float fx, float fy) { return Vector2{r.x + fx * r.width, r.y + fy * r.height}; };
    struct Case {
        const char* what;
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        float area;
        Vector2 inside, outside; // fractions of the rectangle, y up
    };
    const Case cases[] = {
        {"left 30%", FillMethod::Horizontal, 0, true, 0.3f, 0.3f, {0.1f, 0.5f}, {0.5f, 0.5f}},
        {"right 30%", FillMethod::Horizontal, 1, true, 0.3f, 0.3f, {0.9f, 0.5f}, {0.5f, 0.5f}},
        {"top half", FillMethod::Vertical, 1, true, 0.5f, 0.5f, {0.5f, 0.9f}, {0.5f, 0.1f}},
        {"from the bottom, clockwise", FillMethod::Radial360, 0, true, 0.25f, 0.25f, {0.2f, 0.2f}, {0.8f, 0.2f}},
        {"from the bottom, anticlockwise", FillMethod::Radial360, 0, false, 0.25f, 0.25f, {0.8f, 0.2f}, {0.2f, 0.2f}},
        {"three quarters from the top", FillMethod::Radial360, 2, true, 0.75f, 0.75f, {0.2f, 0.2f}, {0.2f, 0.8f}},
        {"corner wedge", FillMethod::Radial90, 0, true, 0.5f, 0.5f, {0.2f, 0.8f}, {0.8f, 0.2f}},
        {"half of a half circle", FillMethod::Radial180, 0, true, 0.5f, 0.5f, {0.2f, 0.5f}, {0.8f, 0.5f}},
        {"full", FillMethod::Radial360, 0, true, 1.0f, 1.0f, {0.9f, 0.9f}, {-1.0f, -1.0f}},
        {"empty", FillMethod::Radial360, 0, true, 0.0f, 0.0f, {-1.0f, -1.0f}, {0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.fillClockwise = c.clockwise;
        image.SetFillAmount(c.amount);
        RenderFrame frame = Draw();
        EXPECT_NEAR(Area(frame, &image) / (r.width * r.height), c.area, 1e-3f);
        EXPECT_TRUE(c.inside.x < 0 || Covers(frame, &image, at(c.inside.x, c.inside.y)));
        EXPECT_FALSE(Covers(frame, &image, at(c.outside.x, c.outside.y)));
    }
}

TEST_F(UIDrawListTest, TextRunsAreDrawnAtTheirLayoutPositionsInScreenPixels) {
    auto& canvas = MakeCanvas();
    canvas.SetScaleFactor(2.0f);
    auto& group = canvas.gameObject().AddComponent<CanvasGroup>();
    group.alpha = 0.5f;
    auto& text = Make<Text>("label", canvas.transform(), {120, 40}, {-20, 60});
    text.SetFontSize(20);
    text.SetAlignment(TextAnchor::MiddleCenter);
    text.SetText("ab<color=#FF0000>cd</color> <u>ef</u>");
    text.SetColor({1, 1, 1, 0.8f});
    text.SetRendererColor({0.5f, 0.5f, 0.5f, 1});

    RenderFrame frame = Draw();
    // Blank runs (the space between two styles) draw nothing.
    std::vector<TextDrawRun> runs;
    for (TextDrawRun& run : text.BuildDrawRuns())
        if (run.text.find_first_not_of(' ') != std::string::npos) runs.push_back(run);
    auto commands = frame.CommandsOf(&text);
    std::vector<const RenderCommand*> texts;
    for (const RenderCommand* c : commands)
        if (c->type == RenderCommandType::Text) texts.push_back(c);
    ASSERT_EQ(texts.size(), runs.size());
    ASSERT_GE(runs.size(), 3u);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const RenderText& t = frame.Text(*texts[i]);
        EXPECT_EQ(t.text, runs[i].text);
        Vector3 origin = text.transform().TransformPoint({runs[i].x, runs[i].baseline, 0});
        EXPECT_NEAR(t.origin.x, origin.x, 1e-3f);
        EXPECT_NEAR(t.origin.y, origin.y, 1e-3f);
        EXPECT_NEAR(t.pixelSize, 40.0f, 1e-3f) << "font units times the canvas scale";
        Color expected = runs[i].color;
        ExpectColor(t.color, {expected.r * 0.5f, expected.g * 0.5f, expected.b * 0.5f, expected.a * 0.5f});
    }
    ExpectColor(frame.Text(*texts[1]).color, {0.5f, 0, 0, 0.4f}, "the rich-text colour, tinted");

    // The underline runs under its run, just below the baseline.
    const RenderCommand* underline = nullptr;
    for (const RenderCommand* c : commands)
        if (c->type == RenderCommandType::Polygon) underline = c;
    ASSERT_NE(underline, nullptr);
    const TextDrawRun& u = runs.back();
    Rect line = frame.Bounds(*underline);
    Vector3 left = text.transform().TransformPoint({u.x, u.baseline, 0});
    EXPECT_NEAR(line.xMin(), left.x, 1e-3f);
    EXPECT_NEAR(line.width, u.width * 2.0f, 1e-3f);
    EXPECT_LT(line.yMax(), left.y);
    EXPECT_GT(line.yMin(), left.y - 20.0f * 2.0f * 0.3f);

    // A turned label turns its baselines.
    text.transform().SetLocalEulerAngles({0, 0, 90});
    frame = Draw();
    const RenderText& turned = frame.Text(*frame.CommandsOf(&text)[0]);
    EXPECT_NEAR(turned.right.x, 0.0f, 1e-5f);
    EXPECT_NEAR(turned.right.y, 1.0f, 1e-5f);
    EXPECT_NEAR(turned.up.x, -1.0f, 1e-5f);
}

TEST_F(UIDrawListTest, MasksClipTheirSubtreeOnly) {
    auto& canvas = MakeCanvas();
    RectTransform& viewport = MakeRect("viewport", canvas.transform(), {100, 100}, {0, 0});
    viewport.gameObject().AddComponent<RectMask2D>();
    auto& inner = Make<Image>("row", viewport, {300, 40});
    auto& outer = Make<Image>("outside", canvas.transform(), {40, 40}, {150, 0});
    RenderFrame frame = Draw();
    const RenderCommand* c = frame.CommandsOf(&inner).at(0);
    EXPECT_TRUE(c->clipped);
    RenderTests::ExpectRect(c->clip, viewport.ScreenRect());
    EXPECT_FALSE(frame.CommandsOf(&outer).at(0)->clipped);
}

TEST_F(UIDrawListTest, UiIsDrawnOverTheWorldInCanvasOrder) {
    TopDown();
    auto& shape = MakeShape("hero", ShapeKind::Box, {0, 0, 0});
    auto& front = MakeCanvas(5);
    auto& back = MakeCanvas(0);
    auto& a = Make<Image>("front image", front.transform(), {10, 10});
    auto& b = Make<Image>("back image", back.transform(), {10, 10});
    auto& b2 = Make<Image>("back image child", b.transform(), {10, 10});
    RenderFrame frame = Frame();
    int iShape = frame.FirstIndexOf(&shape), iA = frame.FirstIndexOf(&a), iB = frame.FirstIndexOf(&b), iB2 = frame.FirstIndexOf(&b2);
    ASSERT_GE(iShape, 0);
    EXPECT_LT(iShape, iB);
    EXPECT_LT(iB, iB2) << "a parent under its children";
    EXPECT_LT(iB2, iA) << "a higher sorting order on top";
    EXPECT_EQ(frame.commands[static_cast<std::size_t>(iA)].pass, RenderPass::UI);
}

} // namespace
