#pragma once
// The UI's fonts through SDL_ttf: DejaVu Sans and DejaVu Sans Bold, read once and opened at any
// pixel size on demand (italic is slanted by SDL_ttf). Shared by the renderer and its measurer.
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace Engine {

class SdlFonts {
public:
    static constexpr const char* DefaultDirectory = "/usr/share/fonts/truetype/dejavu";
    static constexpr const char* RegularFile = "DejaVuSans.ttf";
    static constexpr const char* BoldFile = "DejaVuSans-Bold.ttf";
    static constexpr int MaxPixelSize = 512;
    // Open fonts kept at once; the least recently used beyond this are closed.
    static constexpr std::size_t MaxOpenFonts = 48;

    // Null, with the reason logged, when SDL_ttf does not start or a font file cannot be read.
    static std::shared_ptr<SdlFonts> Create(const std::string& directory = DefaultDirectory);
    ~SdlFonts();
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    // The font at a pixel size (clamped to 1..MaxPixelSize), kerning off so that drawn text
    // keeps the measured advances; null when SDL_ttf cannot open it.
    TTF_Font* Get(int pixelSize, bool bold, bool italic);
    std::size_t openCount() const { return open.size(); }

private:
    SdlFonts() = default;
    struct OpenFont {
        int size;
        bool bold;
        bool italic;
        TTF_Font* font;
    };
    std::vector<std::uint8_t> regular;
    std::vector<std::uint8_t> bold;
    std::list<OpenFont> open; // most recently used first
    bool ttfStarted = false;
};

} // namespace Engine
