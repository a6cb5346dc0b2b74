#include "engine/render/PictureGlyphs.h"

#include "engine/core/EngineContext.h"

namespace Engine {

namespace {
struct State {
    std::shared_ptr<const IPictureGlyphs> glyphs;
};
State& S() { return EngineContext::Current().Get<State>(); }
} // namespace

const IPictureGlyphs* PictureGlyphs::Current() { return S().glyphs.get(); }

void PictureGlyphs::Set(std::shared_ptr<const IPictureGlyphs> glyphs) { S().glyphs = std::move(glyphs); }

bool PictureGlyphs::Has(std::string_view utf8) {
    const IPictureGlyphs* glyphs = Current();
    return glyphs != nullptr && !utf8.empty() && glyphs->Has(utf8);
}

} // namespace Engine
