#include "engine/sdl/SdlPictureCache.h"

#include <SDL.h>

#include <cstdint>

#include "engine/core/Log.h"
#include "engine/sdl/SdlPictureFont.h"

namespace Engine {

namespace {

constexpr int SmallestLevel = 8; // pixels high

// A surface half the size (rounded up), each pixel the average of the 2x2 block it covers,
// weighted by alpha so that transparent pixels do not darken the edges.
SDL_Surface* Halve(const SDL_Surface& src) {
    const int w = (src.w + 1) / 2, h = (src.h + 1) / 2;
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (dst == nullptr) return nullptr;
    const auto* in = static_cast<const std::uint8_t*>(src.pixels);
    auto* out = static_cast<std::uint8_t*>(dst->pixels);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            unsigned sum[4] = {0, 0, 0, 0};
            int n = 0;
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx) {
                    const int sx = x * 2 + dx, sy = y * 2 + dy;
                    if (sx >= src.w || sy >= src.h) continue;
                    const std::uint8_t* p = in + sy * src.pitch + sx * 4;
                    for (int c = 0; c < 3; ++c) sum[c] += static_cast<unsigned>(p[c]) * p[3];
                    sum[3] += p[3];
                    ++n;
                }
            }
            std::uint8_t* q = out + y * dst->pitch + x * 4;
            for (int c = 0; c < 3; ++c) q[c] = static_cast<std::uint8_t>(sum[3] > 0 ? sum[c] / sum[3] : 0);
            q[3] = static_cast<std::uint8_t>(n > 0 ? sum[3] / static_cast<unsigned>(n) : 0);
        }
    }
    return dst;
}

SDL_Texture* Upload(SDL_Renderer* sdl, SDL_Surface& surface) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(sdl, &surface);
    if (texture == nullptr) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

} // namespace

SdlPictureCache::SdlPictureCache(SDL_Renderer* renderer, std::shared_ptr<SdlPictureFont> f) : sdl(renderer), font(std::move(f)) {}

SdlPictureCache::~SdlPictureCache() {
    for (auto& [glyph, entry] : entries)
        for (Level& level : entry.levels) SDL_DestroyTexture(level.texture);
}

const SdlPictureCache::Entry* SdlPictureCache::Get(const std::string& glyph) {
    if (auto it = entries.find(glyph); it != entries.end()) return it->second.levels.empty() ? nullptr : &it->second;
    Entry entry;
    SDL_Surface* surface = font ? font->Render(glyph) : nullptr;
    while (surface != nullptr) {
        SDL_LockSurface(surface);
        if (SDL_Texture* texture = Upload(sdl, *surface)) entry.levels.push_back({texture, surface->w, surface->h});
        SDL_Surface* next = surface->h > SmallestLevel && surface->w > 1 ? Halve(*surface) : nullptr;
        SDL_UnlockSurface(surface);
        SDL_FreeSurface(surface);
        surface = next;
    }
    if (entry.levels.empty())
        Log::Warning("Picture '" + glyph + "' could not be drawn: " + SDL_GetError());
    else
        entry.aspect = static_cast<float>(entry.levels[0].width) / static_cast<float>(entry.levels[0].height);
    auto [it, inserted] = entries.emplace(glyph, std::move(entry));
    return it->second.levels.empty() ? nullptr : &it->second;
}

const SdlPictureCache::Level& SdlPictureCache::Pick(const Entry& entry, float pixelHeight) {
    std::size_t i = 0;
    while (i + 1 < entry.levels.size() && static_cast<float>(entry.levels[i + 1].height) >= pixelHeight) ++i;
    return entry.levels[i];
}

} // namespace Engine
