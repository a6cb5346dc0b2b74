#include "engine/ui/RichText.h"

#include <cctype>
#include <cstdlib>
#include <optional>

#include "engine/text/Utf.h"

namespace Engine {

namespace {

enum class TagKind { Bold, Italic, Underline, Color, Size };

struct OpenTag {
    TagKind kind;
    Color color;
    float size = 0;
};

struct Tag {
    TagKind kind;
    bool closing = false;
    Color color;
    float size = 0;
};

constexpr std::size_t MaxTagLength = 64;

std::string Lower(std::u32string_view s) {
    std::string out;
    for (char32_t c : s) out.push_back(static_cast<char>(std::tolower(static_cast<int>(c))));
    return out;
}

std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
    return v;
}

std::optional<float> ParseSize(std::string_view v) {
    if (v.empty() || v.size() > 12) return std::nullopt;
    std::string s(v);
    char* end = nullptr;
    float f = std::strtof(s.c_str(), &end);
    if (end != s.c_str() + s.size() || !(f > 0.0f) || f > 10000.0f) return std::nullopt;
    return f;
}

std::optional<Tag> ParseTag(std::u32string_view body) {
    for (char32_t c : body)
        if (c > 127 || c < 32) return std::nullopt;
    std::string text = Lower(body);
    Tag tag{};
    std::string_view v = text;
    if (!v.empty() && v.front() == '/') {
        tag.closing = true;
        v.remove_prefix(1);
        if (v == "b") tag.kind = TagKind::Bold;
        else if (v == "i") tag.kind = TagKind::Italic;
        else if (v == "u") tag.kind = TagKind::Underline;
        else if (v == "color") tag.kind = TagKind::Color;
        else if (v == "size") tag.kind = TagKind::Size;
        else return std::nullopt;
        return tag;
    }
    if (v == "b") tag.kind = TagKind::Bold;
    else if (v == "i") tag.kind = TagKind::Italic;
    else if (v == "u") tag.kind = TagKind::Underline;
    else if (v.substr(0, 6) == "color=") {
        tag.kind = TagKind::Color;
        std::string value(Unquote(v.substr(6)));
        if (!Color::TryParseHtml(value.c_str(), tag.color) && !RichText::TryNamedColor(value, tag.color)) return std::nullopt;
    } else if (v.substr(0, 5) == "size=") {
        tag.kind = TagKind::Size;
        auto size = ParseSize(Unquote(v.substr(5)));
        if (!size) return std::nullopt;
        tag.size = *size;
    } else {
        return std::nullopt;
    }
    return tag;
}

TextStyle Apply(const TextStyle& base, const std::vector<OpenTag>& stack) {
    TextStyle s = base;
    for (const OpenTag& t : stack) {
        switch (t.kind) {
        case TagKind::Bold: s.bold = true; break;
        case TagKind::Italic: s.italic = true; break;
        case TagKind::Underline: s.underline = true; break;
        case TagKind::Color:
            s.hasColor = true;
            s.color = t.color;
            break;
        case TagKind::Size:
            s.size = t.size;
            s.sizeFromTag = true;
            break;
        }
    }
    return s;
}

} // namespace

std::u32string RichText::DecodeUtf8(std::string_view utf8) {
    std::u16string u16 = Utf8ToUtf16(utf8);
    std::u32string out;
    out.reserve(u16.size());
    for (std::size_t i = 0; i < u16.size(); ++i) {
        char16_t c = u16[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < u16.size() && u16[i + 1] >= 0xDC00 && u16[i + 1] <= 0xDFFF) {
            out.push_back(0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (static_cast<char32_t>(u16[i + 1]) - 0xDC00));
            ++i;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

bool RichText::TryNamedColor(std::string_view name, Color& out) {
    struct Named {
        const char* name;
        const char* hex;
    };
    static const Named colors[] = {
        {"aqua", "#00ffff"},  {"black", "#000000"},   {"blue", "#0000ff"},  {"brown", "#a52a2a"},
        {"cyan", "#00ffff"},  {"darkblue", "#0000a0"}, {"fuchsia", "#ff00ff"}, {"green", "#008000"},
        {"grey", "#808080"},  {"gray", "#808080"},    {"lightblue", "#add8e6"}, {"lime", "#00ff00"},
        {"magenta", "#ff00ff"}, {"maroon", "#800000"}, {"navy", "#000080"},  {"olive", "#808000"},
        {"orange", "#ffa500"}, {"purple", "#800080"},  {"red", "#ff0000"},   {"silver", "#c0c0c0"},
        {"teal", "#008080"},  {"white", "#ffffff"},   {"yellow", "#ffff00"},
    };
    std::string lower;
    for (char c : name) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    for (const Named& n : colors)
        if (lower == n.name) return Color::TryParseHtml(n.hex, out);
    return false;
}

ParsedText RichText::Parse(std::string_view utf8, const TextStyle& base, bool richText) {
    ParsedText out;
    std::u32string input = DecodeUtf8(utf8);
    std::vector<OpenTag> stack;
    TextStyle current = base;
    std::size_t i = 0;
    while (i < input.size()) {
        char32_t c = input[i];
        if (richText && c == U'<') {
            std::size_t close = input.find(U'>', i + 1);
            std::size_t nextOpen = input.find(U'<', i + 1);
            if (close != std::u32string::npos && close - i - 1 <= MaxTagLength && (nextOpen == std::u32string::npos || nextOpen > close)) {
                if (auto tag = ParseTag(std::u32string_view(input).substr(i + 1, close - i - 1))) {
                    bool consumed = true;
                    if (tag->closing) {
                        consumed = false;
                        for (std::size_t k = stack.size(); k-- > 0;)
                            if (stack[k].kind == tag->kind) {
                                stack.erase(stack.begin() + static_cast<std::ptrdiff_t>(k));
                                consumed = true;
                                break;
                            }
                    } else {
                        stack.push_back({tag->kind, tag->color, tag->size});
                    }
                    if (consumed) {
                        current = Apply(base, stack);
                        i = close + 1;
                        continue;
                    }
                }
            }
        }
        out.characters.push_back(c);
        out.styles.push_back(current);
        ++i;
    }
    for (std::size_t k = 0; k < out.characters.size(); ++k) {
        if (out.runs.empty() || !(out.runs.back().style == out.styles[k])) {
            TextRun run;
            run.style = out.styles[k];
            run.firstCharacter = static_cast<int>(k);
            out.runs.push_back(std::move(run));
        }
        AppendUtf8(out.runs.back().text, out.characters[k]);
        ++out.runs.back().characterCount;
        AppendUtf8(out.plainText, out.characters[k]);
    }
    return out;
}

} // namespace Engine
