#pragma once
// What the backend can draw as pictures: the colour glyphs of its picture font. The draw lists ask
// it before they emit a picture, and draw the sprite's letters instead when it cannot.
#include <string_view>

namespace Engine {

class IPictureGlyphs {
public:
    virtual ~IPictureGlyphs() = default;
    // Whether every character of the UTF-8 text is in the picture font.
    virtual bool Has(std::string_view utf8) const = 0;
};

} // namespace Engine
