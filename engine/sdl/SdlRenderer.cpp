#include "engine/sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/PictureGlyphs.h"
#include "engine/sdl/SdlFonts.h"
#include "engine/sdl/SdlPictureCache.h"
#include "engine/sdl/SdlTextMeasurer.h"
#include "engine/sdl/SdlWindowHost.h"
#include "engine/ui/RuntimeTextures.h"
#include "engine/ui/TextMeasurer.h"

namespace Engine {

namespace {

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.0f)); }

SDL_Color ToSdlColor(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

// Sizes of the fonts text is rendered at: exact when small, in steps when large, so that a
// scaling label reuses a few textures (drawn scaled to the exact size) instead of one per frame.
int FontPixelSize(float pixelSize) {
    int px = static_cast<int>(std::lround(pixelSize));
    int step = px <= 24 ? 1 : px <= 48 ? 2 : px <= 96 ? 4 : 8;
    px = (px + step / 2) / step * step;
    return std::clamp(px, 1, 256);
}

} // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::Create(SDL_Renderer* renderer, const SdlRendererOptions& options) {
    if (renderer == nullptr) {
        Log::Error("SdlRenderer needs an SDL renderer");
        return nullptr;
    }
    auto r = std::unique_ptr<SdlRenderer>(new SdlRenderer());
    r->sdl = renderer;
    r->options = options;
    r->fonts = SdlFonts::Create(options.fontDirectory);
    if (r->fonts) r->measurer = SdlTextMeasurer::Create(r->fonts);
    if (!r->measurer) Log::Error("No UI font could be opened: text will not be drawn");
    if (!options.pictureFontPath.empty())
        r->pictureFont = SdlPictureFont::Create(options.pictureFontPath);
    else
        Log::Warning("No picture font set: sprites are drawn as shapes and letters");
    r->pictures = std::make_unique<SdlPictureCache>(renderer, r->pictureFont);
    return r;
}

std::unique_ptr<SdlRenderer> SdlRenderer::Attach(SdlWindowHost& host, const SdlRendererOptions& options) {
    auto r = Create(host.Renderer(), options);
    if (!r) return r;
    r->InstallTextMeasurer();
    r->InstallPictureGlyphs();
    r->host = &host;
    SdlRenderer* raw = r.get();
    host.SetDrawCallback([raw](SDL_Renderer*) { raw->Draw(); });
    return r;
}

SdlRenderer::~SdlRenderer() {
    if (host != nullptr) host->SetDrawCallback({});
    if (measurerInstalled && &TextMeasurer::Current() == measurer.get()) TextMeasurer::Set(nullptr);
    if (picturesInstalled && PictureGlyphs::Current() == pictureFont.get()) PictureGlyphs::Set(nullptr);
    pictures.reset();
    for (auto& [key, entry] : textCache)
        if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
    textCache.clear();
    for (auto& [name, copy] : runtimeCopies)
        if (copy.texture != nullptr) SDL_DestroyTexture(copy.texture);
    runtimeCopies.clear();
}

void SdlRenderer::InstallTextMeasurer() {
    if (!measurer) return;
    TextMeasurer::Set(measurer);
    measurerInstalled = true;
}

std::shared_ptr<const ITextMeasurer> SdlRenderer::textMeasurer() const { return measurer; }

void SdlRenderer::InstallPictureGlyphs() {
    if (!pictureFont) return;
    PictureGlyphs::Set(pictureFont);
    picturesInstalled = true;
}

std::size_t SdlRenderer::cachedPictureCount() const { return pictures ? pictures->size() : 0; }

void SdlRenderer::Draw() {
    RenderFrame::Collect(frame);
    Draw(frame);
}

void SdlRenderer::Draw(const RenderFrame& f) {
    ++frameNumber;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(sdl, &w, &h) != 0 || w <= 0 || h <= 0) return;
    scaleX = static_cast<float>(w) / static_cast<float>(Screen::Width());
    scaleY = static_cast<float>(h) / static_cast<float>(Screen::Height());
    outputHeight = static_cast<float>(h);
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    clipOn = false;
    SDL_RenderSetClipRect(sdl, nullptr);
    for (const RenderCommand& c : f.commands) {
        SetClip(c);
        if (c.type == RenderCommandType::Polygon) {
            AddPolygon(f, c);
        } else if (c.type == RenderCommandType::Text) {
            Flush();
            DrawText(f.Text(c));
        } else if (c.type == RenderCommandType::Picture) {
            Flush();
            DrawPicture(f.Picture(c));
        } else {
            Flush();
            DrawTexture(f.Texture(c));
        }
    }
    Flush();
    SDL_RenderSetClipRect(sdl, nullptr);
    TrimTextCache();
    DropUndrawnTextures();
}

void SdlRenderer::ToSdl(Vector2 p, float& x, float& y) const {
    x = p.x * scaleX;
    y = outputHeight - p.y * scaleY;
}

void SdlRenderer::SetClip(const RenderCommand& c) {
    if (c.clipped == clipOn && (!c.clipped || c.clip == clipRect)) return;
    Flush();
    clipOn = c.clipped;
    clipRect = c.clip;
    if (!clipOn) {
        SDL_RenderSetClipRect(sdl, nullptr);
        return;
    }
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    ToSdl({clipRect.xMin(), clipRect.yMax()}, x0, y0);
    ToSdl({clipRect.xMax(), clipRect.yMin()}, x1, y1);
    SDL_Rect r;
    r.x = static_cast<int>(std::lround(x0));
    r.y = static_cast<int>(std::lround(y0));
    r.w = std::max(0, static_cast<int>(std::lround(x1)) - r.x);
    r.h = std::max(0, static_cast<int>(std::lround(y1)) - r.y);
    // An empty SDL clip rectangle means no clipping; a clip that hides everything keeps one pixel
    // off screen instead.
    if (r.w == 0 || r.h == 0) r = {-2, -2, 1, 1};
    SDL_RenderSetClipRect(sdl, &r);
}

void SdlRenderer::AddPolygon(const RenderFrame& f, const RenderCommand& c) {
    auto vs = f.Vertices(c);
    if (vs.size() < 3) return;
    int base = static_cast<int>(batchVertices.size());
    for (const RenderVertex& v : vs) {
        SDL_Vertex sv;
        ToSdl(v.position, sv.position.x, sv.position.y);
        sv.color = ToSdlColor(v.color);
        sv.tex_coord = {0.0f, 0.0f};
        batchVertices.push_back(sv);
    }
    for (int i = 1; i + 1 < static_cast<int>(vs.size()); ++i) {
        batchIndices.push_back(base);
        batchIndices.push_back(base + i);
        batchIndices.push_back(base + i + 1);
    }
}

void SdlRenderer::Flush() {
    if (!batchIndices.empty())
        SDL_RenderGeometry(sdl, nullptr, batchVertices.data(), static_cast<int>(batchVertices.size()), batchIndices.data(),
                           static_cast<int>(batchIndices.size()));
    batchVertices.clear();
    batchIndices.clear();
}

SdlRenderer::TextTexture* SdlRenderer::CachedText(const std::string& text, int pixelSize, bool bold, bool italic) {
    std::string key = text;
    key.push_back('\0');
    key += std::to_string(pixelSize);
    key.push_back(bold ? 'b' : '-');
    key.push_back(italic ? 'i' : '-');
    if (auto it = textCache.find(key); it != textCache.end()) {
        it->second.lastUsed = frameNumber;
        return it->second.texture != nullptr ? &it->second : nullptr;
    }
    TextTexture entry;
    entry.lastUsed = frameNumber;
    // A failure is remembered as an empty entry so it is not retried every frame.
    if (TTF_Font* font = fonts ? fonts->Get(pixelSize, bold, italic) : nullptr) {
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
        if (surface != nullptr) {
            entry.texture = SDL_CreateTextureFromSurface(sdl, surface);
            entry.width = surface->w;
            entry.height = surface->h;
            entry.ascent = TTF_FontAscent(font);
            SDL_FreeSurface(surface);
        }
        if (entry.texture != nullptr) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        else Log::Warning(std::string("Text could not be drawn: ") + SDL_GetError());
    }
    auto [it, inserted] = textCache.emplace(std::move(key), entry);
    return it->second.texture != nullptr ? &it->second : nullptr;
}

void SdlRenderer::TrimTextCache() {
    if (textCache.size() <= options.textCacheCapacity) return;
    std::vector<std::pair<std::uint64_t, const std::string*>> byAge;
    byAge.reserve(textCache.size());
    for (const auto& [key, entry] : textCache) byAge.emplace_back(entry.lastUsed, &key);
    std::sort(byAge.begin(), byAge.end());
    std::size_t drop = textCache.size() - options.textCacheCapacity;
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < drop; ++i) keys.push_back(*byAge[i].second);
    for (const std::string& k : keys) {
        auto it = textCache.find(k);
        if (it->second.texture != nullptr) SDL_DestroyTexture(it->second.texture);
        textCache.erase(it);
    }
}

void SdlRenderer::DrawText(const RenderText& t) {
    if (!fonts) return;
    int px = FontPixelSize(t.pixelSize);
    TextTexture* tex = CachedText(t.text, px, t.bold, t.italic);
    if (tex == nullptr) return;
    float s = t.pixelSize / static_cast<float>(px);
    Vector2 topLeft = t.origin + t.up * (static_cast<float>(tex->ascent) * s);
    Vector2 across = t.right * (static_cast<float>(tex->width) * s);
    Vector2 down = t.up * (-static_cast<float>(tex->height) * s);
    const Vector2 corners[4] = {topLeft, topLeft + across, topLeft + across + down, topLeft + down};
    static constexpr SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    SDL_Vertex v[4];
    SDL_Color color = ToSdlColor(t.color);
    for (int i = 0; i < 4; ++i) {
        ToSdl(corners[i], v[i].position.x, v[i].position.y);
        v[i].color = color;
        v[i].tex_coord = uv[i];
    }
    static constexpr int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(sdl, tex->texture, v, 4, indices, 6);
}

void SdlRenderer::DrawPicture(const RenderPicture& p) {
    const SdlPictureCache::Entry* entry = pictures ? pictures->Get(p.glyph) : nullptr;
    if (entry == nullptr) return;
    // The glyph keeps its aspect inside the quad, centred: (u, v) span the part it covers.
    const auto& q = p.corners;
    const float quadW = Vector2::Distance(q[0], q[1]), quadH = Vector2::Distance(q[0], q[3]);
    float u0 = 0.0f, v0 = 0.0f;
    if (entry->aspect * quadH > quadW)
        v0 = 0.5f * (1.0f - quadW / (entry->aspect * quadH));
    else
        u0 = 0.5f * (1.0f - entry->aspect * quadH / quadW);
    auto at = [&q](float u, float v) {
        Vector2 top = q[0] + (q[1] - q[0]) * u, bottom = q[3] + (q[2] - q[3]) * u;
        return top + (bottom - top) * v;
    };
    const Vector2 corners[4] = {at(u0, v0), at(1.0f - u0, v0), at(1.0f - u0, 1.0f - v0), at(u0, 1.0f - v0)};
    const float drawnHeight = quadH * (1.0f - 2.0f * v0) * scaleY;
    const SdlPictureCache::Level& level = SdlPictureCache::Pick(*entry, drawnHeight);
    static constexpr SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    SDL_Vertex v[4];
    SDL_Color color = ToSdlColor(p.tint);
    for (int i = 0; i < 4; ++i) {
        ToSdl(corners[i], v[i].position.x, v[i].position.y);
        v[i].color = color;
        v[i].tex_coord = uv[i];
    }
    static constexpr int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(sdl, level.texture, v, 4, indices, 6);
}

} // namespace Engine

namespace Engine {

void SdlRenderer::DrawTexture(const RenderTexture& t) {
    const IRuntimePictureSource* source = RuntimeTextures::Find(t.texture);
    if (source == nullptr) return;
    const RuntimePicture picture = source->CurrentPicture();
    if (!picture.HasPixels()) return;
    RuntimeCopy& copy = runtimeCopies[t.texture];
    copy.lastUsed = frameNumber;
    if (copy.texture == nullptr || copy.width != picture.width || copy.height != picture.height) {
        if (copy.texture != nullptr) SDL_DestroyTexture(copy.texture);
        copy = RuntimeCopy{};
        copy.lastUsed = frameNumber;
        copy.texture =
            SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, picture.width, picture.height);
        if (copy.texture == nullptr) {
            Log::Warning(std::string("A video picture could not be drawn: ") + SDL_GetError());
            runtimeCopies.erase(t.texture);
            return;
        }
        SDL_SetTextureBlendMode(copy.texture, SDL_BLENDMODE_BLEND);
        copy.width = picture.width;
        copy.height = picture.height;
        copy.version = picture.version - 1; // uploaded below
    }
    // Pixels are copied only when the picture changed, not every frame it is drawn.
    if (copy.version != picture.version) {
        SDL_UpdateTexture(copy.texture, nullptr, picture.rgba->data(), picture.width * 4);
        copy.version = picture.version;
        ++textureUploads;
    }
    const SDL_FPoint uv[4] = {{t.uv.xMin(), t.uv.yMin()}, {t.uv.xMax(), t.uv.yMin()}, {t.uv.xMax(), t.uv.yMax()},
                              {t.uv.xMin(), t.uv.yMax()}};
    SDL_Vertex v[4];
    SDL_Color color = ToSdlColor(t.tint);
    for (int i = 0; i < 4; ++i) {
        ToSdl(t.corners[static_cast<std::size_t>(i)], v[i].position.x, v[i].position.y);
        v[i].color = color;
        v[i].tex_coord = uv[i];
    }
    static constexpr int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(sdl, copy.texture, v, 4, indices, 6);
}

void SdlRenderer::DropUndrawnTextures() {
    for (auto it = runtimeCopies.begin(); it != runtimeCopies.end();) {
        if (it->second.lastUsed == frameNumber) {
            ++it;
            continue;
        }
        if (it->second.texture != nullptr) SDL_DestroyTexture(it->second.texture);
        it = runtimeCopies.erase(it);
    }
}

} // namespace Engine
