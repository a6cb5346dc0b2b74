#pragma once
// Draws frames with SDL2's renderer: the world from the live camera, then the UI over it, with
// SDL_RenderGeometry for polygons, SDL_ttf and the DejaVu fonts for text, the colour emoji font for
// pictures, clip rectangles for masks.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderFrame.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/SdlPictureFont.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace Engine {

class ITextMeasurer;
class SdlFonts;
class SdlPictureCache;
class SdlTextMeasurer;
class SdlWindowHost;

struct SdlRendererOptions {
    std::string fontDirectory = "/usr/share/fonts/truetype/dejavu";
    // Text textures kept between frames; the least recently drawn beyond this are dropped.
    std::size_t textCacheCapacity = 1024;
    // The picture font; empty, or a file that cannot be opened (one warning), draws sprites as
    // shapes and letters.
    std::string pictureFontPath = SdlPictureFont::DefaultPath;
};

// Screen pixels have a lower-left origin and SDL's y runs down: every point is flipped, and scaled
// from the Screen size to the renderer's output. Wiring (the host must outlive the renderer):
//     auto renderer = SdlRenderer::Attach(*host); // installs the text measurer and picture glyphs,
//                                                 // draws each frame
// or by hand: Create(sdlRenderer), InstallTextMeasurer(), InstallPictureGlyphs(), and Draw() in
// the host's draw callback.
class SdlRenderer final : public Renderer {
public:
    // Null when `renderer` is null. Without fonts (logged) everything but text is drawn.
    static std::unique_ptr<SdlRenderer> Create(SDL_Renderer* renderer, const SdlRendererOptions& options = {});
    // Create for the host's renderer, InstallTextMeasurer, InstallPictureGlyphs, and draw whenever the host renders
    // (until destroyed).
    static std::unique_ptr<SdlRenderer> Attach(SdlWindowHost& host, const SdlRendererOptions& options = {});
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Collects the current frame and draws it.
    void Draw() override;
    void Draw(const RenderFrame& frame);

    // Makes UI layout measure text with the fonts drawn; the headless measurer comes back when
    // this renderer is destroyed. Does nothing without fonts.
    void InstallTextMeasurer();
    // Null without fonts.
    std::shared_ptr<const ITextMeasurer> textMeasurer() const;
    // Makes the draw lists emit the sprites' pictures this renderer can draw; they go back to
    // letters when it is destroyed. Does nothing without the picture font.
    void InstallPictureGlyphs();
    bool hasPictureFont() const { return pictureFont != nullptr; }

    // The frame drawn last by Draw().
    const RenderFrame& lastFrame() const { return frame; }
    std::size_t cachedTextCount() const { return textCache.size(); }
    // Picture glyphs rendered so far (each once).
    std::size_t cachedPictureCount() const;
    // Runtime pictures copied to SDL textures so far: one per new version drawn.
    std::size_t textureUploadCount() const { return textureUploads; }

private:
    struct TextTexture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        int ascent = 0;
        std::uint64_t lastUsed = 0;
    };

    // A runtime texture's copy, kept while it is drawn every frame.
    struct RuntimeCopy {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::uint64_t version = 0;
        std::uint64_t lastUsed = 0;
    };

    SdlRenderer() = default;
    void Flush();
    void AddPolygon(const RenderFrame& frame, const RenderCommand& command);
    void DrawText(const RenderText& text);
    void DrawPicture(const RenderPicture& picture);
    void DrawTexture(const RenderTexture& texture);
    void DropUndrawnTextures();
    TextTexture* CachedText(const std::string& text, int pixelSize, bool bold, bool italic);
    void TrimTextCache();
    void SetClip(const RenderCommand& command);
    void ToSdl(Vector2 screen, float& x, float& y) const;

    SDL_Renderer* sdl = nullptr;
    SdlWindowHost* host = nullptr;
    SdlRendererOptions options;
    std::shared_ptr<SdlFonts> fonts;
    std::shared_ptr<SdlTextMeasurer> measurer;
    bool measurerInstalled = false;
    std::shared_ptr<SdlPictureFont> pictureFont;
    std::unique_ptr<SdlPictureCache> pictures;
    bool picturesInstalled = false;
    RenderFrame frame;

    std::unordered_map<std::string, TextTexture> textCache;
    std::uint64_t frameNumber = 0;
    std::unordered_map<std::string, RuntimeCopy> runtimeCopies;
    std::size_t textureUploads = 0;

    // Polygons waiting for one SDL_RenderGeometry call.
    std::vector<SDL_Vertex> batchVertices;
    std::vector<int> batchIndices;

    // Mapping to SDL's output.
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float outputHeight = 0.0f;
    bool clipOn = false;
    Rect clipRect;
};

} // namespace Engine
