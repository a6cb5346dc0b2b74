#include "engine/ui/TextLayout.h"

#include <algorithm>

namespace Engine {

namespace {

constexpr char32_t Ellipsis = U'\u2026';
constexpr float Epsilon = 1e-3f;

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

float TrimmedWidth(const std::vector<TextGlyph>& glyphs) {
    for (std::size_t i = glyphs.size(); i-- > 0;)
        if (!IsSpace(glyphs[i].character)) return glyphs[i].x + glyphs[i].advance;
    return 0;
}

void MeasureLine(TextLine& line, float baseSize, const ITextMeasurer& m) {
    float x = 0;
    for (TextGlyph& g : line.glyphs) {
        g.x = x;
        x += g.advance;
    }
    line.width = TrimmedWidth(line.glyphs);
    FontMetrics base = m.Metrics(baseSize, false, false);
    float height = line.glyphs.empty() ? base.lineHeight : 0.0f;
    float ascent = line.glyphs.empty() ? base.ascent : 0.0f;
    for (const TextGlyph& g : line.glyphs) {
        FontMetrics fm = m.Metrics(g.style.size, g.style.bold, g.style.italic);
        height = std::max(height, fm.lineHeight);
        ascent = std::max(ascent, fm.ascent);
    }
    line.height = height;
    line.baseline = -ascent; // relative to the line top until placed
}

// Cuts the line so that it ends with an ellipsis within `width`.
void AddEllipsis(TextLine& line, float width, float baseSize, const ITextMeasurer& m) {
    TextStyle style;
    style.size = baseSize;
    if (!line.glyphs.empty()) style = line.glyphs.back().style;
    float adv = m.Advance(Ellipsis, style.size, style.bold, style.italic);
    while (!line.glyphs.empty() && (TrimmedWidth(line.glyphs) + adv > width + Epsilon || IsSpace(line.glyphs.back().character)))
        line.glyphs.pop_back();
    TextGlyph e;
    e.character = Ellipsis;
    e.advance = adv;
    e.style = style;
    line.glyphs.push_back(e);
    MeasureLine(line, baseSize, m);
}

void WrapHardLine(std::vector<TextGlyph>& glyphs, bool wrap, float width, std::vector<TextLine>& out) {
    TextLine line;
    float lineWidth = 0;
    int content = 0; // characters of the line that are not spaces
    std::size_t i = 0;
    while (i < glyphs.size()) {
        TextGlyph& g = glyphs[i];
        if (wrap && !IsSpace(g.character) && content > 0 && lineWidth + g.advance > width + Epsilon) {
            // Break after the last space of the line if there is one, else before this character.
            std::size_t lastSpace = line.glyphs.size();
            for (std::size_t k = line.glyphs.size(); k-- > 0;)
                if (IsSpace(line.glyphs[k].character)) {
                    lastSpace = k;
                    break;
                }
            std::vector<TextGlyph> carry;
            if (lastSpace < line.glyphs.size()) {
                carry.assign(line.glyphs.begin() + static_cast<std::ptrdiff_t>(lastSpace) + 1, line.glyphs.end());
                line.glyphs.resize(lastSpace + 1);
            }
            out.push_back(std::move(line));
            line = TextLine{};
            line.glyphs = std::move(carry);
            lineWidth = 0;
            content = 0;
            for (const TextGlyph& c : line.glyphs) {
                lineWidth += c.advance;
                content += IsSpace(c.character) ? 0 : 1;
            }
            continue; // this character is looked at again on the new line
        }
        line.glyphs.push_back(g);
        lineWidth += g.advance;
        content += IsSpace(g.character) ? 0 : 1;
        ++i;
    }
    out.push_back(std::move(line));
}

} // namespace

TextLayout TextLayout::Build(const ParsedText& text, float baseSize, const TextLayoutSettings& settings,
                             const ITextMeasurer& measurer) {
    TextLayout layout;
    layout.fontSize = baseSize;
    const Rect& rect = settings.rect;
    bool wrap = settings.wordWrap && rect.width > 0;

    std::vector<TextGlyph> hard;
    auto flush = [&] {
        WrapHardLine(hard, wrap, rect.width, layout.lines);
        hard.clear();
    };
    for (std::size_t i = 0; i < text.characters.size(); ++i) {
        char32_t c = text.characters[i];
        if (c == U'\n') {
            flush();
            continue;
        }
        if (c == U'\r') continue;
        TextGlyph g;
        g.character = c;
        g.characterIndex = static_cast<int>(i);
        g.style = text.styles[i];
        if (!g.style.sizeFromTag) g.style.size = baseSize;
        g.advance = measurer.Advance(c, g.style.size, g.style.bold, g.style.italic);
        hard.push_back(g);
    }
    flush();
    for (TextLine& line : layout.lines) MeasureLine(line, baseSize, measurer);

    bool clip = settings.overflow != TextOverflow::Overflow;
    bool ellipsis = settings.overflow == TextOverflow::Ellipsis;
    if (clip && !wrap) {
        for (TextLine& line : layout.lines) {
            if (line.width <= rect.width + Epsilon) continue;
            layout.truncated = true;
            if (ellipsis) {
                AddEllipsis(line, rect.width, baseSize, measurer);
            } else {
                while (!line.glyphs.empty() && line.glyphs.back().x + line.glyphs.back().advance > rect.width + Epsilon)
                    line.glyphs.pop_back();
                MeasureLine(line, baseSize, measurer);
            }
        }
    }
    if (clip) {
        float used = 0;
        std::size_t keep = 0;
        while (keep < layout.lines.size() && used + layout.lines[keep].height * settings.lineSpacing <= rect.height + Epsilon) {
            used += layout.lines[keep].height * settings.lineSpacing;
            ++keep;
        }
        if (keep < layout.lines.size()) {
            layout.truncated = true;
            layout.lines.resize(keep);
            if (ellipsis && keep > 0) AddEllipsis(layout.lines.back(), rect.width, baseSize, measurer);
        }
    }

    for (const TextLine& line : layout.lines) {
        layout.height += line.height * settings.lineSpacing;
        layout.width = std::max(layout.width, line.width);
    }
    float top = rect.yMax() - (rect.height - layout.height) * VerticalFraction(settings.alignment);
    float h = HorizontalFraction(settings.alignment);
    for (TextLine& line : layout.lines) {
        float left = rect.xMin() + (rect.width - line.width) * h;
        for (TextGlyph& g : line.glyphs) g.x += left;
        line.top = top;
        line.baseline += top;
        top -= line.height * settings.lineSpacing;
    }
    return layout;
}

} // namespace Engine
