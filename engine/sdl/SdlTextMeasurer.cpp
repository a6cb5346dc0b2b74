#include "engine/sdl/SdlTextMeasurer.h"

#include <SDL_ttf.h>

#include "engine/core/Log.h"
#include "engine/sdl/SdlFonts.h"

namespace Engine {

std::shared_ptr<SdlTextMeasurer> SdlTextMeasurer::Create(std::shared_ptr<SdlFonts> fonts) {
    if (!fonts) return nullptr;
    auto m = std::shared_ptr<SdlTextMeasurer>(new SdlTextMeasurer(fonts));
    for (int b = 0; b < 2; ++b) {
        TTF_Font* font = fonts->Get(ReferenceSize, b == 1, false);
        if (font == nullptr) return nullptr;
        m->reference[b].ascent = static_cast<float>(TTF_FontAscent(font));
        m->reference[b].descent = static_cast<float>(-TTF_FontDescent(font));
        m->reference[b].lineHeight = static_cast<float>(TTF_FontLineSkip(font));
    }
    return m;
}

float SdlTextMeasurer::ReferenceAdvance(char32_t c, bool bold) const {
    std::uint64_t key = static_cast<std::uint64_t>(c) | (bold ? (1ull << 32) : 0ull);
    if (auto it = advances.find(key); it != advances.end()) return it->second;
    float advance = 0.0f;
    if (TTF_Font* font = fonts->Get(ReferenceSize, bold, false)) {
        int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
        if (TTF_GlyphMetrics32(font, static_cast<Uint32>(c), &minx, &maxx, &miny, &maxy, &adv) == 0) advance = static_cast<float>(adv);
    }
    advances.emplace(key, advance);
    return advance;
}

float SdlTextMeasurer::Advance(char32_t c, float size, bool bold, bool) const {
    if (c == U'\t') c = U' ';
    else if (c < 0x20) return 0.0f;
    return ReferenceAdvance(c, bold) * size / static_cast<float>(ReferenceSize);
}

FontMetrics SdlTextMeasurer::Metrics(float size, bool bold, bool) const {
    const FontMetrics& r = reference[bold ? 1 : 0];
    float k = size / static_cast<float>(ReferenceSize);
    return {r.ascent * k, r.descent * k, r.lineHeight * k};
}

} // namespace Engine
