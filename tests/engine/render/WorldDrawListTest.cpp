#include <cmath>

#include <gtest/gtest.h>

#include "engine/particles/LineRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/BoardPlane.h"
#include "engine/render/ShapeGeometry.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldBar.h"
#include "tests/engine/render/RenderFixture.h"

using namespace Engine;
using RenderTests::CountOf;

namespace {

class WorldDrawListTest : public RenderTests::RenderFixture {};

constexpr float Ppu = 96.0f; // top-down: 960 px over 10 world units

void ExpectColor(Color actual, Color expected, const std::string& what = "") {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-4f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-4f) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-4f) << what;
}

TEST_F(WorldDrawListTest, ShapesAreDrawnWhereTheCameraProjectsThem) {
    TopDown();
    struct Case {
        ShapeKind kind;
        float width; // expected screen width in pixels
    };
    const Case cases[] = {{ShapeKind::Box, Ppu},        {ShapeKind::Cylinder, Ppu},   {ShapeKind::Sphere, Ppu},
                          {ShapeKind::Capsule, Ppu},    {ShapeKind::Cone, Ppu},       {ShapeKind::GroundQuad, Ppu},
                          {ShapeKind::Ring, Ppu}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        auto& shape = MakeShape("shape", c.kind, {1, 0, -2});
        shape.size = {1, 2, 1};
        shape.center = {0, 1, 0};
        RenderFrame frame = Frame();
        ASSERT_GT(CountOf(frame, &shape, RenderCommandType::Polygon), 0);
        Rect bounds = RenderTests::PolygonBounds(frame, &shape);
        Vector2 expected = Screen(shape.WorldCenter());
        EXPECT_NEAR(bounds.center().x, expected.x, 1.5f);
        EXPECT_NEAR(bounds.center().y, expected.y, 1.5f);
        EXPECT_NEAR(bounds.width, c.width, 2.0f);
        DestroyImmediate(&shape.gameObject());
    }
}

TEST_F(WorldDrawListTest, OnlyFacesTurnedToTheCameraAreDrawnShadedByTheLight) {
    Perspective({0, 6, -10});
    const Color base{0.8f, 0.4f, 0.2f, 1.0f};
    auto& box = MakeShape("box", ShapeKind::Box, {0, 0, 0}, base);
    RenderFrame frame = Frame();
    auto commands = frame.CommandsOf(&box);
    ASSERT_EQ(commands.size(), 2u) << "top and front; the sides are edge-on or turned away";
    Color top = ShapeGeometry::Shade(base, Vector3::Up());
    Color front = ShapeGeometry::Shade(base, Vector3::Back());
    ExpectColor(frame.Vertices(*commands[0])[0].color, top);
    ExpectColor(frame.Vertices(*commands[1])[0].color, front);
    EXPECT_GT(top.r, front.r) << "the light comes from above";

    // From the right, the right side shows too; straight down, only the top.
    Perspective({6, 6, -10});
    EXPECT_EQ(Frame().CommandsOf(&box).size(), 3u);
    TopDown();
    EXPECT_EQ(Frame().CommandsOf(&box).size(), 1u);
}

TEST_F(WorldDrawListTest, PaintersOrderPutsBoardsGroundStandingAndBarsInTurn) {
    Perspective({0, 6, -10});
    auto& near = MakeShape("near", ShapeKind::Box, {0, 0, -2});
    auto& far = MakeShape("far", ShapeKind::Box, {0, 0, 4});
    auto& ground = MakeShape("ground marker", ShapeKind::GroundQuad, {0, 0, -3}); // nearest of all
    auto& boardGo = GameObject::Create("board");
    auto& board = boardGo.AddComponent<BoardPlane>();
    board.firstCell = {-2, 0, -2};
    board.columns = board.rows = 4;
    auto& bar = near.gameObject().AddComponent<WorldBar>();

    RenderFrame frame = Frame();
    EXPECT_EQ(frame.FirstIndexOf(camera), 0) << "the background is cleared first";
    int iBoard = frame.FirstIndexOf(&board), iGround = frame.FirstIndexOf(&ground), iFar = frame.FirstIndexOf(&far),
        iNear = frame.FirstIndexOf(&near), iBar = frame.FirstIndexOf(&bar);
    EXPECT_LT(iBoard, iGround);
    EXPECT_LT(iGround, iFar) << "ground shapes lie under standing ones whatever their depth";
    EXPECT_LT(iFar, iNear) << "farther first";
    EXPECT_LT(iNear, iBar) << "bars over every shape";

    far.sortingOffset = 7.0f; // brought in front of the near box (6 units nearer)
    frame = Frame();
    EXPECT_LT(frame.FirstIndexOf(&near), frame.FirstIndexOf(&far));
}

TEST_F(WorldDrawListTest, AnchoredPartsDrawWithTheirAnchorFartherOnesFirst) {
    Perspective({0, 6, -10});
    // Two figures one behind the other, each a body with a bar over it, both sorted by their root.
    struct Figure {
        ShapeRenderer* body;
        WorldBar* bar;
    };
    auto figure = [](const std::string& name, Vector3 at) {
        auto& root = GameObject::Create(name);
        root.transform().SetPosition(at);
        auto& body = GameObject::Create(name + " body", &root.transform()).AddComponent<ShapeRenderer>();
        body.size = {0.7f, 1.4f, 0.7f};
        body.center = {0, 0.7f, 0};
        body.depthAnchor = &root.transform();
        auto& bar = GameObject::Create(name + " bar", &root.transform()).AddComponent<WorldBar>();
        bar.offset = {0, 1.8f, 0};
        bar.depthAnchor = &root.transform();
        return Figure{&body, &bar};
    };
    Figure near = figure("near", {0, 0, 0});
    Figure far = figure("far", {0, 0, 1});
    auto& loose = MakeShape("loose", ShapeKind::Box, {3, 0, 0.5f}); // no anchor, between the two

    RenderFrame frame = Frame();
    const int farBody = frame.FirstIndexOf(far.body), farBar = frame.FirstIndexOf(far.bar), looseBox = frame.FirstIndexOf(&loose),
              nearBody = frame.FirstIndexOf(near.body), nearBar = frame.FirstIndexOf(near.bar);
    EXPECT_LT(farBody, farBar) << "a bar over its own body";
    EXPECT_LT(farBar, looseBox) << "the farther figure's bar under what stands nearer";
    EXPECT_LT(looseBox, nearBody);
    EXPECT_LT(nearBody, nearBar);

    // Without its anchor a bar goes back over every shape.
    far.bar->depthAnchor = nullptr;
    frame = Frame();
    EXPECT_GT(frame.FirstIndexOf(far.bar), frame.FirstIndexOf(near.bar));
}

TEST_F(WorldDrawListTest, WhatTheCameraCannotSeeIsNotDrawn) {
    TopDown();
    struct Case {
        const char* what;
        void (*apply)(ShapeRenderer&, Camera&);
    };
    const Case cases[] = {
        {"behind the camera", [](ShapeRenderer& s, Camera&) { s.transform().SetPosition({0, 20, 0}); }},
        {"off screen", [](ShapeRenderer& s, Camera&) { s.transform().SetPosition({40, 0, 0}); }},
        {"inactive object", [](ShapeRenderer& s, Camera&) { s.gameObject().SetActive(false); }},
        {"disabled component", [](ShapeRenderer& s, Camera&) { s.SetEnabled(false); }},
        {"layer culled", [](ShapeRenderer& s, Camera& c) {
             s.gameObject().layer = 5;
             c.cullingMask = ~(1 << 5);
         }},
        {"zero size", [](ShapeRenderer& s, Camera&) { s.size = {0, 1, 1}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        camera->cullingMask = -1;
        auto& shape = MakeShape("shape", ShapeKind::Box, {0, 0, 0});
        shape.mark = "T";
        ASSERT_FALSE(Frame().CommandsOf(&shape).empty());
        c.apply(shape, *camera);
        EXPECT_TRUE(Frame().CommandsOf(&shape).empty());
        DestroyImmediate(&shape.gameObject());
    }
}

TEST_F(WorldDrawListTest, RoleMarkIsCentredOverTheShape) {
    TopDown();
    auto& shape = MakeShape("hero", ShapeKind::Cylinder, {1, 0, 1});
    shape.mark = "T";
    shape.markColor = Color::Yellow();
    shape.markSize = 0.5f;
    RenderFrame frame = Frame();
    auto commands = frame.CommandsOf(&shape);
    ASSERT_FALSE(commands.empty());
    ASSERT_EQ(commands.back()->type, RenderCommandType::Text) << "drawn over the shape";
    const RenderText& t = frame.Text(*commands.back());
    EXPECT_EQ(t.text, "T");
    EXPECT_NEAR(t.pixelSize, 0.5f * Ppu, 1e-3f);
    ExpectColor(t.color, Color::Yellow());
    // Headless metrics: advance half the size, ascent 0.8, descent 0.2.
    Vector2 c = Screen(shape.WorldCenter());
    EXPECT_NEAR(t.origin.x, c.x - t.pixelSize * 0.25f, 1e-2f);
    EXPECT_NEAR(t.origin.y, c.y - t.pixelSize * 0.3f, 1e-2f);

    shape.markSize = 0.02f; // under 2 pixels: not drawn
    EXPECT_EQ(CountOf(Frame(), &shape, RenderCommandType::Text), 0);
}

TEST_F(WorldDrawListTest, ASpritePictureFacesTheCameraOverTheShapeInPlaceOfTheMark) {
    Perspective();
    SpriteLook look;
    look.glyph = "Ar";
    look.picture = "\U0001F3F9";
    SpriteRegistry::Instance().Register("hero_picture", look);
    auto& shape = MakeShape("hero", ShapeKind::Capsule, {1, 0, 1});
    shape.mark = "Ar";
    shape.sprite = "hero_picture";
    shape.spriteSize = 0.8f;
    shape.markColor = {1, 1, 1, 0.5f};

    // Without a picture font the mark is drawn, and the sprite is not even looked up.
    EXPECT_EQ(CountOf(Frame(), &shape, RenderCommandType::Text), 1);
    EXPECT_EQ(CountOf(Frame(), &shape, RenderCommandType::Picture), 0);

    RenderTests::InstallPictures({"\U0001F3F9"});
    RenderFrame frame = Frame();
    auto commands = frame.CommandsOf(&shape);
    ASSERT_FALSE(commands.empty());
    ASSERT_EQ(commands.back()->type, RenderCommandType::Picture) << "drawn over the shape";
    EXPECT_EQ(CountOf(frame, &shape, RenderCommandType::Text), 0) << "in place of the mark";
    const RenderPicture& p = frame.Picture(*commands.back());
    ExpectColor(p.tint, {1, 1, 1, 0.5f});
    // Upright on the screen at the shape's centre, as high as the sprite size there.
    const Vector2 c = Screen(shape.WorldCenter());
    const Rect b = frame.Bounds(*commands.back());
    EXPECT_NEAR(b.center().x, c.x, 1e-2f);
    EXPECT_NEAR(b.center().y, c.y, 1e-2f);
    const float px = Screen(shape.WorldCenter() + camera->transform().up() * 0.8f).y - c.y;
    EXPECT_NEAR(b.height, px, px * 0.05f);
    EXPECT_NEAR(b.width, b.height, 1e-3f);
    EXPECT_NEAR(p.corners[0].y, p.corners[1].y, 1e-3f);

    // A sprite without a picture the font holds keeps the mark.
    shape.sprite = "no_such_sprite";
    EXPECT_EQ(CountOf(Frame(), &shape, RenderCommandType::Text), 1);
    PictureGlyphs::Set(nullptr);
}

// A world sprite is its look on a quad: the body over the quad as the camera sees it, the
// picture lying on the quad.
TEST_F(WorldDrawListTest, ASpriteRendererDrawsItsLookOnItsQuad) {
    TopDown();
    SpriteLook look;
    look.color = {0.5f, 1, 1, 1};
    look.glyph = "Ba";
    look.picture = "\U0001FA93";
    look.pictureScale = 0.5f;
    SpriteRegistry::Instance().Register("backdrop", look);
    auto& go = GameObject::Create("Backdrop");
    go.transform().SetPosition({1, 0, 1});
    go.transform().SetRotation(Quaternion::Euler(90, 0, 0)); // lying on the board, facing up
    auto& sr = go.AddComponent<SpriteRenderer>();
    sr.sprite = "backdrop";
    sr.size = {2, 1};
    sr.color = {1, 0.5f, 1, 1};

    RenderFrame frame = Frame();
    auto commands = frame.CommandsOf(&sr);
    ASSERT_EQ(commands.size(), 2u) << "the body, then the letters without a picture font";
    const Vector2 c = Screen({1, 0, 1});
    RenderTests::ExpectRect(frame.Bounds(*commands[0]), {c.x - Ppu, c.y - Ppu * 0.5f, 2 * Ppu, Ppu});
    ExpectColor(frame.Vertices(*commands[0])[0].color, {0.5f, 0.5f, 1, 1});
    ASSERT_EQ(commands[1]->type, RenderCommandType::Text);
    EXPECT_EQ(frame.Text(*commands[1]).text, "Ba");

    RenderTests::InstallPictures({"\U0001FA93"});
    frame = Frame();
    commands = frame.CommandsOf(&sr);
    ASSERT_EQ(commands.size(), 2u);
    ASSERT_EQ(commands[1]->type, RenderCommandType::Picture);
    RenderTests::ExpectRect(frame.Bounds(*commands[1]), {c.x - Ppu * 0.25f, c.y - Ppu * 0.25f, Ppu * 0.5f, Ppu * 0.5f});
    const SpriteRenderer::Bounds b = sr.bounds();
    EXPECT_NEAR(b.size.x, 2, 1e-4f);
    EXPECT_NEAR(b.size.y, 0, 1e-4f) << "lying flat";
    EXPECT_NEAR(b.size.z, 1, 1e-4f);

    sr.sprite.clear();
    EXPECT_TRUE(Frame().CommandsOf(&sr).empty());
    PictureGlyphs::Set(nullptr);
}

TEST_F(WorldDrawListTest, BoardCellsHaveTheirHalfColourOrTheHighlight) {
    TopDown();
    auto& board = GameObject::Create("board").AddComponent<BoardPlane>();
    board.firstCell = {-2, 0, -2};
    board.columns = 4;
    board.rows = 6;
    board.firstHalfColor = Color::Green();
    board.secondHalfColor = Color::Red();
    board.lineColor = Color::Black();
    board.Highlight({-1, 0, 0}, Color::Blue());
    board.Highlight({9, 0, 9}, Color::White()); // outside: ignored

    RenderFrame frame = Frame();
    auto commands = frame.CommandsOf(&board);
    ASSERT_EQ(commands.size(), 1u + 24u) << "the line colour under every cell";
    ExpectColor(frame.Vertices(*commands[0])[0].color, Color::Black());
    for (int z = -2; z < 4; ++z) {
        for (int x = -2; x < 2; ++x) {
            Vector3Int cell{x, 0, z};
            Color expected = (x == -1 && z == 0) ? Color::Blue() : z < 1 ? Color::Green() : Color::Red();
            Vector2 p = Screen(board.CellCenter(cell));
            int hits = 0;
            for (std::size_t i = 1; i < commands.size(); ++i) {
                if (!RenderTests::PolygonContains(frame, *commands[i], p)) continue;
                ++hits;
                ExpectColor(frame.Vertices(*commands[i])[0].color, expected, "cell " + std::to_string(x) + "," + std::to_string(z));
                EXPECT_NEAR(frame.Bounds(*commands[i]).width, (1.0f - board.lineWidth) * Ppu, 0.1f);
            }
            EXPECT_EQ(hits, 1);
        }
    }
    board.ClearHighlight();
    EXPECT_FALSE(board.highlightedCell().has_value());
}

TEST_F(WorldDrawListTest, BoardHalvesSplitByRowsOrColumnsWithAMixedMiddleLine) {
    auto& board = GameObject::Create("board").AddComponent<BoardPlane>();
    board.firstCell = {-2, 0, 0};
    board.columns = 5;
    board.rows = 2;
    board.firstHalfColor = Color::Blue();
    board.secondHalfColor = Color::Red();
    const Color middle = Color::Lerp(Color::Blue(), Color::Red(), 0.5f);
    struct Case {
        BoardPlane::Split split;
        Vector3Int cell;
        Color color;
    };
    const Case cases[] = {
        {BoardPlane::Split::Columns, {-2, 0, 0}, Color::Blue()}, {BoardPlane::Split::Columns, {-1, 0, 1}, Color::Blue()},
        {BoardPlane::Split::Columns, {0, 0, 0}, middle},         {BoardPlane::Split::Columns, {1, 0, 0}, Color::Red()},
        {BoardPlane::Split::Columns, {2, 0, 1}, Color::Red()},   {BoardPlane::Split::Rows, {-2, 0, 0}, Color::Blue()},
        {BoardPlane::Split::Rows, {2, 0, 0}, Color::Blue()},     {BoardPlane::Split::Rows, {0, 0, 1}, Color::Red()},
    };
    for (const Case& c : cases) {
        board.split = c.split;
        ExpectColor(board.CellColor(c.cell), c.color,
                    std::to_string(static_cast<int>(c.split)) + ": " + std::to_string(c.cell.x) + "," + std::to_string(c.cell.z));
    }
}

TEST_F(WorldDrawListTest, CellAtFindsTheCellDrawnAtAPoint) {
    auto& go = GameObject::Create("board");
    go.transform().SetPosition({10, 0, 5});
    auto& board = go.AddComponent<BoardPlane>();
    board.cellSize = 2.0f;
    board.firstCell = {1, 0, -2};
    board.columns = 4;
    board.rows = 4;
    struct Case {
        Vector3 local;
        std::optional<Vector3Int> cell;
    };
    const Case cases[] = {
        {{2, 0, -4}, Vector3Int{1, 0, -2}},  // a cell's centre
        {{2.9f, 0, -3.1f}, Vector3Int{1, 0, -2}}, // near its corner
        {{3.1f, 0, -4}, Vector3Int{2, 0, -2}}, // just over the line
        {{8, 0, 2}, Vector3Int{4, 0, 1}},    // the last cell
        {{0, 0, 0}, std::nullopt},           // column 0 is outside
        {{10, 0, 0}, std::nullopt},          // past the last column
    };
    for (const Case& c : cases) {
        auto cell = board.CellAt(Vector3(10, 0, 5) + c.local);
        ASSERT_EQ(cell.has_value(), c.cell.has_value()) << c.local.x << "," << c.local.z;
        if (c.cell) {
            EXPECT_EQ(*cell, *c.cell);
            EXPECT_LE(Vector3::Distance(board.CellCenter(*cell), Vector3(10, 0, 5) + c.local), std::sqrt(2.0f));
        }
    }
}

TEST_F(WorldDrawListTest, BarsFillFromTheLeftByTheClampedAmount) {
    TopDown();
    auto& go = GameObject::Create("hero");
    go.transform().SetPosition({-1, 0, 1});
    auto& bar = go.AddComponent<WorldBar>();
    bar.offset = {0, 1, 0.5f};
    bar.size = {1.0f, 0.1f};
    struct Case {
        float set;
        float fill;
    };
    const Case cases[] = {{0.25f, 0.25f}, {1.0f, 1.0f}, {2.0f, 1.0f}, {-1.0f, 0.0f}, {std::nanf(""), 0.0f}, {0.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        bar.SetFill(c.set);
        EXPECT_EQ(bar.fill(), c.fill);
        RenderFrame frame = Frame();
        auto commands = frame.CommandsOf(&bar);
        ASSERT_EQ(commands.size(), c.fill > 0 ? 2u : 1u);
        Rect back = frame.Bounds(*commands[0]);
        Vector2 anchor = Screen(bar.WorldAnchor());
        EXPECT_NEAR(back.center().x, anchor.x, 1e-2f);
        EXPECT_NEAR(back.center().y, anchor.y, 1e-2f);
        EXPECT_NEAR(back.width, Ppu, 1e-2f);
        EXPECT_NEAR(back.height, 0.1f * Ppu, 1e-2f);
        if (c.fill > 0) {
            Rect front = frame.Bounds(*commands[1]);
            EXPECT_NEAR(front.xMin(), back.xMin(), 1e-2f);
            EXPECT_NEAR(front.width, back.width * c.fill, 1e-2f);
        }
    }
}

TEST_F(WorldDrawListTest, ParticlesAreDrawnAtTheirPositionsInTheirSimulationSpace) {
    TopDown();
    auto& go = GameObject::Create("sparks");
    go.transform().SetPosition({2, 0, 0});
    auto& ps = go.AddComponent<ParticleSystem>();
    ps.main.playOnAwake = false;
    ps.Stop();
    ParticleSystem::Particle a, b;
    a.position = {1, 0, 0};
    b.position = {0, 0, 1};
    a.remainingLifetime = b.remainingLifetime = 5;
    a.size = b.size = 0.5f;
    a.color = Color::Red();
    for (auto space : {ParticleSystem::SimulationSpace::Local, ParticleSystem::SimulationSpace::World}) {
        ps.main.simulationSpace = space;
        ps.SetParticles({a, b});
        RenderFrame frame = Frame();
        auto commands = frame.CommandsOf(&ps);
        ASSERT_EQ(commands.size(), 2u);
        Vector3 offset = space == ParticleSystem::SimulationSpace::Local ? Vector3(2, 0, 0) : Vector3::Zero();
        Vector2 pa = Screen(a.position + offset), pb = Screen(b.position + offset);
        bool aFirst = RenderTests::PolygonContains(frame, *commands[0], pa);
        const RenderCommand& ca = aFirst ? *commands[0] : *commands[1];
        const RenderCommand& cb = aFirst ? *commands[1] : *commands[0];
        EXPECT_TRUE(RenderTests::PolygonContains(frame, ca, pa));
        EXPECT_TRUE(RenderTests::PolygonContains(frame, cb, pb));
        EXPECT_NEAR(frame.Bounds(ca).width, 0.5f * Ppu, 1e-2f);
        ExpectColor(frame.Vertices(ca)[0].color, Color::Red());
    }
}

TEST_F(WorldDrawListTest, LinesBlendWidthAndColourAlongTheirLength) {
    TopDown();
    auto& line = GameObject::Create("beam").AddComponent<LineRenderer>();
    line.SetPositions({{-2, 0, 0}, {0, 0, 0}, {2, 0, 0}});
    line.startWidth = 0.5f;
    line.endWidth = 0.1f;
    line.startColor = Color::Red();
    line.endColor = Color::Blue();
    RenderFrame frame = Frame();
    auto commands = frame.CommandsOf(&line);
    ASSERT_EQ(commands.size(), 2u) << "one quad per segment";
    auto first = frame.Vertices(*commands[0]);
    auto last = frame.Vertices(*commands[1]);
    ExpectColor(first[0].color, Color::Red());
    ExpectColor(first[1].color, Color(0.5f, 0, 0.5f, 1)); // the middle of the line
    ExpectColor(last[1].color, Color::Blue());
    EXPECT_NEAR(std::fabs(first[3].position.y - first[0].position.y), 0.5f * Ppu, 1e-2f);
    EXPECT_NEAR(std::fabs(last[2].position.y - last[1].position.y), 0.1f * Ppu, 1e-2f);
    EXPECT_NEAR(first[0].position.x, Screen({-2, 0, 0}).x, 1e-2f);

    line.useWorldSpace = false; // the same points, now relative to the object
    line.transform().SetPosition({0, 0, 1});
    frame = Frame();
    EXPECT_NEAR(frame.Vertices(*frame.CommandsOf(&line)[0])[0].position.y, Screen({-2, 0, 1}).y - 0.25f * Ppu, 1e-2f);
}

} // namespace
