#pragma once
// One frame as draw commands, back to front: the world seen by the live camera, then the UI over
// it, in screen pixels with a lower-left origin (y up) as input and the UI measure them. The SDL
// renderer draws them; the null renderer hands them to tests as "what would be drawn".
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Rect.h"

namespace Engine {

class Object;

enum class RenderCommandType { Polygon, Text, Picture, Texture };
enum class RenderPass { World, UI };

struct RenderVertex {
    Vector2 position;
    Color color;
};

// One line of text; the backend places its font's ascent above `origin` along `up`.
struct RenderText {
    std::string text; // UTF-8
    float pixelSize = 0;
    bool bold = false;
    bool italic = false;
    Color color;
    Vector2 origin;      // left end of the baseline
    Vector2 right{1, 0}; // unit direction of the baseline
    Vector2 up{0, 1};    // unit direction from the baseline towards the top of the glyphs
};

// A colour glyph of the picture font over a quad; the backend keeps the glyph's own aspect inside
// it, centred, and multiplies its colours by the tint.
struct RenderPicture {
    std::string glyph; // UTF-8
    // Top-left, top-right, bottom-right, bottom-left, as the picture is seen upright.
    std::array<Vector2, 4> corners{};
    Color tint = Color::White();

    // A picture standing upright on the screen (facing the camera), `size` pixels high and wide.
    static RenderPicture Upright(std::string glyph, Vector2 center, float size, Color tint);
};

// A runtime texture (RuntimeTextures: a video's current picture) over a quad, its pixels read by
// the backend when it draws; the frame keeps only the name and the version seen.
struct RenderTexture {
    std::string texture;
    // Top-left, top-right, bottom-right, bottom-left, as the picture is seen upright.
    std::array<Vector2, 4> corners{};
    Rect uv{0, 0, 1, 1}; // the part of the picture shown, 0..1 from its top-left
    Color tint = Color::White();
    int width = 0; // the picture's size in pixels when collected
    int height = 0;
    std::uint64_t version = 0;
};

struct RenderCommand {
    RenderCommandType type = RenderCommandType::Polygon;
    RenderPass pass = RenderPass::World;
    // What the command draws: a ShapeRenderer, BoardPlane, WorldBar, ParticleSystem, LineRenderer,
    // UI Graphic, or the Camera for its background.
    const Object* source = nullptr;
    // Polygon: its vertices in RenderFrame::vertices, a fan around the first one.
    // Text: its index in RenderFrame::texts (count 1); Picture: in RenderFrame::pictures;
    // Texture: in RenderFrame::textures.
    int first = 0;
    int count = 0;
    bool clipped = false;
    Rect clip; // screen pixels, when clipped
};

inline Color MultiplyColor(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// A backend flips positions to its own convention. World commands are clipped to the camera's
// part of the screen, UI commands to their masks.
class RenderFrame {
public:
    std::vector<RenderCommand> commands;
    std::vector<RenderVertex> vertices;
    std::vector<RenderText> texts;
    std::vector<RenderPicture> pictures;
    std::vector<RenderTexture> textures;

    // Empties the frame, keeping its storage.
    void Clear();
    // Fewer than three points, or a transparent colour, add nothing.
    void AddPolygon(RenderPass pass, const Object* source, std::span<const Vector2> points, Color color);
    void AddPolygon(RenderPass pass, const Object* source, std::span<const RenderVertex> polygon);
    // Blank or transparent text, or a size under a pixel, adds nothing.
    void AddText(RenderPass pass, const Object* source, RenderText text);
    // An empty glyph, a transparent tint, or a quad under a pixel across adds nothing.
    void AddPicture(RenderPass pass, const Object* source, RenderPicture picture);
    // An unnamed texture, a transparent tint, or a quad under a pixel across adds nothing.
    void AddTexture(RenderPass pass, const Object* source, RenderTexture texture);
    // The clip rectangle of the commands added from now on.
    void SetClip(bool clipped, const Rect& clip = {});

    std::span<const RenderVertex> Vertices(const RenderCommand& polygon) const;
    const RenderText& Text(const RenderCommand& text) const;
    const RenderPicture& Picture(const RenderCommand& picture) const;
    const RenderTexture& Texture(const RenderCommand& texture) const;
    // The bounds of a polygon or a picture's quad, or of a text's baseline origin (zero-sized).
    Rect Bounds(const RenderCommand& command) const;
    // The commands drawing `source`, in draw order.
    std::vector<const RenderCommand*> CommandsOf(const Object* source) const;
    // The index in `commands` of the first command drawing `source`; -1 when none does.
    int FirstIndexOf(const Object* source) const;

    // Fills `out` with the current frame: the live camera's world (Camera::main()), then every
    // root canvas in draw order.
    static void Collect(RenderFrame& out);

private:
    // Appends the command for items [first, first + count) of its kind's list, under the current clip.
    void PushCommand(RenderCommandType type, RenderPass pass, const Object* source, int first, int count);

    bool clipped = false;
    Rect clip;
};

} // namespace Engine
