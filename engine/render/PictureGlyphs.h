#pragma once
// The picture glyphs of the running Application: none until a backend with a picture font
// installs its own, so headless runs (and tests) draw letters and open no font.
#include <memory>
#include <string_view>

#include "engine/render/IPictureGlyphs.h"

namespace Engine {

class PictureGlyphs {
public:
    // Null when none is installed.
    static const IPictureGlyphs* Current();
    // Null uninstalls.
    static void Set(std::shared_ptr<const IPictureGlyphs> glyphs);
    // False for an empty text or when none is installed.
    static bool Has(std::string_view utf8);
};

} // namespace Engine
