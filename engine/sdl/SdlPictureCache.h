#pragma once
// The picture font's glyphs as textures: each glyph is rendered once, then halved down to a few
// pixels, so a picture drawn small samples a level near its size and stays smooth on renderers
// that sample textures without filtering.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

class SdlPictureFont;

class SdlPictureCache {
public:
    struct Level {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };
    // Level 0 is the glyph as rendered; each next one half the size of the one before.
    struct Entry {
        std::vector<Level> levels;
        float aspect = 1.0f; // width / height
    };

    SdlPictureCache(SDL_Renderer* renderer, std::shared_ptr<SdlPictureFont> font);
    ~SdlPictureCache();
    SdlPictureCache(const SdlPictureCache&) = delete;
    SdlPictureCache& operator=(const SdlPictureCache&) = delete;

    // Null when the glyph cannot be rendered (remembered, and logged once).
    const Entry* Get(const std::string& glyph);
    // The smallest level at least `pixelHeight` high, or level 0.
    static const Level& Pick(const Entry& entry, float pixelHeight);
    std::size_t size() const { return entries.size(); }

private:
    SDL_Renderer* sdl = nullptr;
    std::shared_ptr<SdlPictureFont> font;
    std::unordered_map<std::string, Entry> entries;
};

} // namespace Engine
