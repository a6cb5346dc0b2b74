#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/text/Utf.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextMeasurer.h"

namespace Engine {

namespace {
constexpr float FitEpsilon = 1e-3f;
}

void Text::Changed(bool affectsLayout) {
    ++version;
    if (affectsLayout)
        if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

void Text::SetText(const std::string& text) {
    if (text == value) return;
    value = text;
    Changed();
}

void Text::SetFontSize(int v) {
    v = std::max(1, v);
    if (v == size) return;
    size = v;
    Changed();
}

void Text::SetFontStyle(FontStyle v) {
    if (v == style) return;
    style = v;
    Changed();
}

void Text::SetAlignment(TextAnchor v) {
    if (v == align) return;
    align = v;
    Changed(false);
}

void Text::SetSupportRichText(bool v) {
    if (v == rich) return;
    rich = v;
    Changed();
}

void Text::SetWordWrap(bool v) {
    if (v == wrap) return;
    wrap = v;
    Changed();
}

void Text::SetOverflowMode(TextOverflow v) {
    if (v == overflow) return;
    overflow = v;
    Changed(false);
}

void Text::SetLineSpacing(float v) {
    if (!std::isfinite(v) || v == spacing) return;
    spacing = v;
    Changed();
}

void Text::SetEnableAutoSizing(bool v) {
    if (v == autoSize) return;
    autoSize = v;
    Changed();
}

void Text::SetFontSizeMin(int v) {
    v = std::max(1, v);
    if (v == sizeMin) return;
    sizeMin = v;
    Changed();
}

void Text::SetFontSizeMax(int v) {
    v = std::max(1, v);
    if (v == sizeMax) return;
    sizeMax = v;
    Changed();
}

void Text::SetMaxVisibleCharacters(int v) { maxVisible = std::max(0, v); }

void Text::SetCharacterColor(int index, Color c) {
    if (index >= 0) colorOverrides[index] = c;
}

void Text::SetCharacterAlpha(int index, float a) {
    if (index >= 0) alphaOverrides[index] = Mathf::Clamp01(a);
}

void Text::ClearCharacterOverrides() {
    colorOverrides.clear();
    alphaOverrides.clear();
}

TextStyle Text::BaseStyle() const {
    TextStyle s;
    s.size = static_cast<float>(size);
    s.bold = style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
    s.italic = style == FontStyle::Italic || style == FontStyle::BoldAndItalic;
    return s;
}

TextLayoutSettings Text::Settings(const Rect& rect) const {
    TextLayoutSettings s;
    s.rect = rect;
    s.alignment = align;
    s.wordWrap = wrap;
    s.overflow = overflow;
    s.lineSpacing = spacing;
    return s;
}

const ParsedText& Text::GetParsedText() const {
    if (parsedVersion != version) {
        parsed = RichText::Parse(value, BaseStyle(), rich);
        parsedVersion = version;
    }
    return parsed;
}

int Text::characterCount() const { return static_cast<int>(GetParsedText().characters.size()); }

int Text::FitFontSize(const Rect& rect) const {
    int lo = std::min(sizeMin, sizeMax), hi = std::max(sizeMin, sizeMax);
    TextLayoutSettings s = Settings(rect);
    s.overflow = TextOverflow::Overflow;
    const ParsedText& p = GetParsedText();
    const ITextMeasurer& m = TextMeasurer::Current();
    auto fits = [&](int candidate) {
        TextLayout l = TextLayout::Build(p, static_cast<float>(candidate), s, m);
        return l.height <= rect.height + FitEpsilon && l.width <= rect.width + FitEpsilon;
    };
    if (!fits(lo)) return lo;
    while (lo < hi) {
        int mid = lo + (hi - lo + 1) / 2;
        if (fits(mid)) lo = mid;
        else hi = mid - 1;
    }
    return lo;
}

const TextLayout& Text::GetLayout() const {
    RectTransform* rt = rectTransform();
    Rect rect = rt != nullptr ? rt->rect() : Rect{};
    std::uint64_t generation = TextMeasurer::Generation();
    if (cache.valid && cache.version == version && cache.measurerGeneration == generation && cache.rect == rect) return cache.layout;
    float base = autoSize ? static_cast<float>(FitFontSize(rect)) : static_cast<float>(size);
    cache.layout = TextLayout::Build(GetParsedText(), base, Settings(rect), TextMeasurer::Current());
    cache.version = version;
    cache.measurerGeneration = generation;
    cache.rect = rect;
    cache.valid = true;
    return cache.layout;
}

int Text::resolvedFontSize() const { return static_cast<int>(GetLayout().fontSize); }

bool Text::IsCharacterVisible(int index) const { return index >= 0 && index < characterCount() && index < maxVisible; }

Color Text::GetCharacterColor(int index) const {
    Color base = color();
    const ParsedText& p = GetParsedText();
    if (index < 0 || index >= static_cast<int>(p.styles.size())) return base;
    Color c = base;
    const TextStyle& s = p.styles[static_cast<std::size_t>(index)];
    if (s.hasColor) c = {s.color.r, s.color.g, s.color.b, s.color.a * base.a};
    if (auto it = colorOverrides.find(index); it != colorOverrides.end())
        c = {it->second.r, it->second.g, it->second.b, it->second.a * base.a};
    if (auto it = alphaOverrides.find(index); it != alphaOverrides.end()) c.a *= it->second;
    return c;
}

std::vector<TextDrawRun> Text::BuildDrawRuns() const {
    std::vector<TextDrawRun> runs;
    const TextLayout& layout = GetLayout();
    for (const TextLine& line : layout.lines) {
        bool open = false;
        int lastIndex = -1;
        for (const TextGlyph& g : line.glyphs) {
            int index = g.characterIndex >= 0 ? g.characterIndex : lastIndex;
            bool visible = index >= 0 ? IsCharacterVisible(index) : maxVisible > 0;
            if (g.characterIndex >= 0) lastIndex = g.characterIndex;
            if (!visible) {
                open = false;
                continue;
            }
            Color c = index >= 0 ? GetCharacterColor(index) : color();
            TextDrawRun* run = open ? &runs.back() : nullptr;
            if (run == nullptr || run->fontSize != g.style.size || run->bold != g.style.bold || run->italic != g.style.italic ||
                run->underline != g.style.underline || !(run->color == c)) {
                TextDrawRun r;
                r.x = g.x;
                r.baseline = line.baseline;
                r.fontSize = g.style.size;
                r.bold = g.style.bold;
                r.italic = g.style.italic;
                r.underline = g.style.underline;
                r.color = c;
                r.firstCharacter = g.characterIndex;
                runs.push_back(std::move(r));
                run = &runs.back();
                open = true;
            }
            AppendUtf8(run->text, g.character);
            run->width = g.x + g.advance - run->x;
        }
    }
    return runs;
}

float Text::preferredWidth() const {
    TextLayoutSettings s = Settings({});
    s.wordWrap = false;
    s.overflow = TextOverflow::Overflow;
    return TextLayout::Build(GetParsedText(), static_cast<float>(size), s, TextMeasurer::Current()).width;
}

float Text::preferredHeight() const {
    RectTransform* rt = rectTransform();
    TextLayoutSettings s = Settings(rt != nullptr ? rt->rect() : Rect{});
    s.overflow = TextOverflow::Overflow;
    return TextLayout::Build(GetParsedText(), static_cast<float>(size), s, TextMeasurer::Current()).height;
}

void Text::OnEnable() { Changed(); }
void Text::OnDisable() { Changed(); }

} // namespace Engine
