#include "engine/sdl/SdlFonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"

namespace Engine {

std::shared_ptr<SdlFonts> SdlFonts::Create(const std::string& directory) {
    auto fonts = std::shared_ptr<SdlFonts>(new SdlFonts());
    if (TTF_Init() != 0) {
        Log::Error(std::string("SDL_ttf could not start: ") + TTF_GetError());
        return nullptr;
    }
    fonts->ttfStarted = true;
    for (auto [file, data] : {std::pair{RegularFile, &fonts->regular}, std::pair{BoldFile, &fonts->bold}}) {
        std::string path = Paths::Combine(directory, file);
        FileReadResult read = Files::ReadAllBytes(path);
        if (!read.Ok() || read.data.empty()) {
            Log::Error("Font " + path + " could not be read: " + (read.Ok() ? std::string("empty file") : read.error));
            return nullptr;
        }
        data->assign(read.data.begin(), read.data.end());
    }
    if (fonts->Get(16, false, false) == nullptr) return nullptr;
    return fonts;
}

SdlFonts::~SdlFonts() {
    for (OpenFont& f : open) TTF_CloseFont(f.font);
    open.clear();
    if (ttfStarted) TTF_Quit();
}

TTF_Font* SdlFonts::Get(int pixelSize, bool useBold, bool italic) {
    pixelSize = std::clamp(pixelSize, 1, MaxPixelSize);
    for (auto it = open.begin(); it != open.end(); ++it) {
        if (it->size == pixelSize && it->bold == useBold && it->italic == italic) {
            if (it != open.begin()) open.splice(open.begin(), open, it);
            return open.front().font;
        }
    }
    const std::vector<std::uint8_t>& data = useBold ? bold : regular;
    SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
    TTF_Font* font = rw != nullptr ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
    if (font == nullptr) {
        Log::Error(std::string("SDL_ttf could not open ") + (useBold ? BoldFile : RegularFile) + " at " + std::to_string(pixelSize) +
                   " px: " + TTF_GetError());
        return nullptr;
    }
    TTF_SetFontKerning(font, 0);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT_SUBPIXEL);
    if (italic) TTF_SetFontStyle(font, TTF_STYLE_ITALIC);
    open.push_front({pixelSize, useBold, italic, font});
    while (open.size() > MaxOpenFonts) {
        TTF_CloseFont(open.back().font);
        open.pop_back();
    }
    return font;
}

} // namespace Engine
