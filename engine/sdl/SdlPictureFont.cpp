#include "engine/sdl/SdlPictureFont.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/ui/RichText.h"

namespace Engine {

namespace {

void WarnNoPictures(const std::string& why) {
    Log::Warning("No picture font (" + why + "): sprites are drawn as shapes and letters");
}

} // namespace

std::shared_ptr<SdlPictureFont> SdlPictureFont::Create(const std::string& path) {
    FileReadResult read = Files::ReadAllBytes(path);
    if (!read.Ok() || read.data.empty()) {
        WarnNoPictures(path + " could not be read: " + (read.Ok() ? std::string("empty file") : read.error));
        return nullptr;
    }
    if (TTF_Init() != 0) {
        WarnNoPictures(std::string("SDL_ttf could not start: ") + TTF_GetError());
        return nullptr;
    }
    auto font = std::shared_ptr<SdlPictureFont>(new SdlPictureFont());
    font->ttfStarted = true;
    font->data.assign(read.data.begin(), read.data.end());
    SDL_RWops* rw = SDL_RWFromConstMem(font->data.data(), static_cast<int>(font->data.size()));
    font->font = rw != nullptr ? TTF_OpenFontRW(rw, 1, OpenSize) : nullptr;
    if (font->font == nullptr) {
        WarnNoPictures(path + " could not be opened: " + TTF_GetError());
        return nullptr;
    }
    return font;
}

SdlPictureFont::~SdlPictureFont() {
    if (font != nullptr) TTF_CloseFont(font);
    if (ttfStarted) TTF_Quit();
}

bool SdlPictureFont::Has(std::string_view utf8) const {
    if (utf8.empty()) return false;
    auto it = known.find(utf8);
    if (it != known.end()) return it->second;
    bool all = true;
    for (char32_t c : RichText::DecodeUtf8(utf8)) all = all && TTF_GlyphIsProvided32(font, static_cast<Uint32>(c)) != 0;
    known.emplace(std::string(utf8), all);
    return all;
}

SDL_Surface* SdlPictureFont::Render(const std::string& utf8) const {
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (rendered == nullptr) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    return rgba;
}

} // namespace Engine
