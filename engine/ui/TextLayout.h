#pragma once
// Lays parsed text out in a rectangle: hard line breaks, word wrap against the width (a word
// longer than a line is broken between characters), the overflow mode, and alignment.
// Positions are in the rectangle's local units, y up.
#include <vector>

#include "engine/ui/ITextMeasurer.h"
#include "engine/core/Rect.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace Engine {

// Overflow shows every line; Truncate drops lines that do not fit the height (and, without
// word wrap, the characters past the width); Ellipsis does the same and ends the last line
// kept with "…".
enum class TextOverflow { Overflow, Truncate, Ellipsis };

struct TextGlyph {
    char32_t character = 0;
    int characterIndex = -1; // -1 for the ellipsis
    float x = 0;             // left edge
    float advance = 0;
    TextStyle style;         // with the size resolved
};

struct TextLine {
    float top = 0;
    float baseline = 0;
    float height = 0;
    float width = 0; // without trailing spaces
    std::vector<TextGlyph> glyphs;
};

struct TextLayoutSettings {
    Rect rect;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = true;
    TextOverflow overflow = TextOverflow::Overflow;
    float lineSpacing = 1.0f;
};

struct TextLayout {
    std::vector<TextLine> lines;
    float width = 0;  // the widest line
    float height = 0; // every line, at the line spacing
    float fontSize = 0;
    bool truncated = false; // characters or lines were dropped

    // `baseSize` is the size of characters without a <size> tag.
    static TextLayout Build(const ParsedText& text, float baseSize, const TextLayoutSettings& settings,
                            const ITextMeasurer& measurer);
};

} // namespace Engine
