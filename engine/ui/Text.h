#pragma once
// A text label: UTF-8 text with optional rich-text markup, laid out in its rectangle with the
// current ITextMeasurer. The renderer reads the laid-out lines or, simpler, BuildDrawRuns():
// runs of visible characters that share style and colour, positioned in local units.
// Typewriter and colour effects work per character (indices count shown characters, tags
// excluded): maxVisibleCharacters hides the rest, and colour/alpha overrides tint single ones.
#include <climits>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

namespace Engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

// A run ready to draw: `x` is its left edge and `baseline` its baseline, in local units.
struct TextDrawRun {
    std::string text; // UTF-8
    float x = 0;
    float baseline = 0;
    float width = 0;
    float fontSize = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    Color color;            // before the renderer tint and CanvasGroup alpha
    int firstCharacter = 0; // -1 for an ellipsis
};

class Text : public Graphic, public ILayoutElement {
public:
    static constexpr int AllCharacters = INT_MAX;

    const std::string& text() const { return value; }
    void SetText(const std::string& text);
    int fontSize() const { return size; }
    // At least 1.
    void SetFontSize(int value);
    FontStyle fontStyle() const { return style; }
    void SetFontStyle(FontStyle value);
    TextAnchor alignment() const { return align; }
    void SetAlignment(TextAnchor value);
    bool supportRichText() const { return rich; }
    void SetSupportRichText(bool value);
    bool wordWrap() const { return wrap; }
    void SetWordWrap(bool value);
    TextOverflow overflowMode() const { return overflow; }
    void SetOverflowMode(TextOverflow value);
    float lineSpacing() const { return spacing; }
    void SetLineSpacing(float value);
    // Auto-size picks the largest whole size in [fontSizeMin, fontSizeMax] at which the text fits.
    bool enableAutoSizing() const { return autoSize; }
    void SetEnableAutoSizing(bool value);
    int fontSizeMin() const { return sizeMin; }
    int fontSizeMax() const { return sizeMax; }
    void SetFontSizeMin(int value);
    void SetFontSizeMax(int value);
    // The size used for characters without a <size> tag after auto-size.
    int resolvedFontSize() const;

    int maxVisibleCharacters() const { return maxVisible; }
    // Negative counts as 0.
    void SetMaxVisibleCharacters(int value);
    // Replaces the colour (alpha included) of one character; the text's alpha still applies.
    void SetCharacterColor(int index, Color color);
    // Multiplies one character's alpha.
    void SetCharacterAlpha(int index, float alpha);
    void ClearCharacterOverrides();

    // Characters shown (tags excluded, spaces and line breaks included).
    int characterCount() const;
    const ParsedText& GetParsedText() const;
    const TextLayout& GetLayout() const;
    bool IsCharacterVisible(int index) const;
    // The resolved colour of a character before renderer tint and group alpha.
    Color GetCharacterColor(int index) const;
    std::vector<TextDrawRun> BuildDrawRuns() const;

    // The unwrapped width of the widest line, and the height wrapped at the current width.
    float preferredWidth() const override;
    float preferredHeight() const override;
    float minWidth() const override { return 0; }
    float minHeight() const override { return 0; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Changed(bool affectsLayout = true);
    TextStyle BaseStyle() const;
    TextLayoutSettings Settings(const Rect& rect) const;
    int FitFontSize(const Rect& rect) const;

    std::string value;
    int size = 14;
    FontStyle style = FontStyle::Normal;
    TextAnchor align = TextAnchor::UpperLeft;
    bool rich = true;
    bool wrap = true;
    TextOverflow overflow = TextOverflow::Overflow;
    float spacing = 1.0f;
    bool autoSize = false;
    int sizeMin = 10;
    int sizeMax = 40;
    int maxVisible = AllCharacters;
    std::map<int, Color> colorOverrides;
    std::map<int, float> alphaOverrides;

    struct Cache {
        std::uint64_t version = 0;
        std::uint64_t measurerGeneration = 0;
        Rect rect;
        bool valid = false;
        TextLayout layout;
    };
    std::uint64_t version = 1;
    mutable std::uint64_t parsedVersion = 0;
    mutable ParsedText parsed;
    mutable Cache cache;
};

} // namespace Engine
