#pragma once
// Rich-text markup: <b>, <i>, <u>, <size=N>, <color=#RRGGBB>, <color=#RRGGBBAA> and named
// colours (<color=yellow>), nested and closed in any order. A tag that is not well-formed, or
// a closing tag with nothing open to close, is shown as the characters it is made of; a tag
// left open runs to the end. Character indices count the characters shown, tags excluded.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

struct TextStyle {
    float size = 14;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool sizeFromTag = false; // auto-size leaves sizes set by <size> alone
    bool hasColor = false;    // a <color> tag replaces the text's colour
    Color color = Color::White();
    friend bool operator==(const TextStyle& a, const TextStyle& b) {
        return a.size == b.size && a.bold == b.bold && a.italic == b.italic && a.underline == b.underline &&
               a.sizeFromTag == b.sizeFromTag && a.hasColor == b.hasColor && (!a.hasColor || a.color == b.color);
    }
};

// Consecutive characters of one style.
struct TextRun {
    std::string text; // UTF-8
    TextStyle style;
    int firstCharacter = 0;
    int characterCount = 0;
};

struct ParsedText {
    std::u32string characters;
    std::vector<TextStyle> styles; // one per character
    std::vector<TextRun> runs;
    std::string plainText; // the characters, UTF-8
};

class RichText {
public:
    // Without `richText` every character is literal. Malformed UTF-8 becomes U+FFFD.
    static ParsedText Parse(std::string_view utf8, const TextStyle& base, bool richText = true);
    // A colour name as the markup knows it ("yellow", "darkblue"...), case-insensitive.
    static bool TryNamedColor(std::string_view name, Color& out);
    static std::u32string DecodeUtf8(std::string_view utf8);
};

} // namespace Engine
