#pragma once
// The picture font through SDL_ttf: a colour emoji font, read once. It holds a single bitmap
// size, so glyphs come out about 128 pixels high whatever size it is opened at; the renderer
// renders each glyph once and scales it where it is drawn.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <map>
#include <vector>

#include "engine/render/IPictureGlyphs.h"

typedef struct _TTF_Font TTF_Font;
struct SDL_Surface;

namespace Engine {

class SdlPictureFont final : public IPictureGlyphs {
public:
    static constexpr const char* DefaultPath = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
    // The size asked for when opening; the font picks its one bitmap size from it.
    static constexpr int OpenSize = 109;

    // Null, with one warning saying sprites are drawn as shapes and letters, when SDL_ttf does
    // not start or the font cannot be read or opened.
    static std::shared_ptr<SdlPictureFont> Create(const std::string& path = DefaultPath);
    ~SdlPictureFont() override;
    SdlPictureFont(const SdlPictureFont&) = delete;
    SdlPictureFont& operator=(const SdlPictureFont&) = delete;

    bool Has(std::string_view utf8) const override;
    // The glyphs as a 32-bit RGBA surface (bytes R, G, B, A) the caller frees; null when they
    // cannot be rendered.
    SDL_Surface* Render(const std::string& utf8) const;

private:
    SdlPictureFont() = default;
    std::vector<std::uint8_t> data;
    TTF_Font* font = nullptr;
    bool ttfStarted = false;
    // Asked every frame for every picture drawn: found without building a string.
    mutable std::map<std::string, bool, std::less<>> known;
};

} // namespace Engine
