#include "engine/text/Utf.h"

namespace Engine {

namespace {

constexpr char32_t Replacement = 0xFFFD;

struct Decoded {
    char32_t codePoint;
    std::size_t length;
    bool valid;
};

// Well-formed sequences per the Unicode table of UTF-8 byte ranges; on failure `length` covers the
// lead byte and the continuation bytes that were still acceptable, so one U+FFFD replaces them.
Decoded DecodeAt(std::string_view s, std::size_t i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    if (lead < 0x80) return {lead, 1, true};

    std::size_t trailing = 0;
    char32_t cp = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        trailing = 1;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        trailing = 2;
        cp = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;  // overlong
        if (lead == 0xED) high = 0x9F; // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        trailing = 3;
        cp = lead & 0x07;
        if (lead == 0xF0) low = 0x90;  // overlong
        if (lead == 0xF4) high = 0x8F; // above U+10FFFF
    } else {
        return {Replacement, 1, false};
    }

    for (std::size_t j = 1; j <= trailing; ++j) {
        if (i + j >= s.size()) return {Replacement, j, false};
        const auto b = static_cast<unsigned char>(s[i + j]);
        if (b < low || b > high) return {Replacement, j, false};
        low = 0x80;
        high = 0xBF;
        cp = (cp << 6) | (b & 0x3F);
    }
    return {cp, trailing + 1, true};
}

void AppendUtf16(std::u16string& out, char32_t cp) {
    if (cp < 0x10000) {
        out.push_back(static_cast<char16_t>(cp));
    } else {
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    }
}

// Returns false at the first bad sequence when `strict`, otherwise replaces it.
bool DecodeUtf8(std::string_view utf8, std::u16string& out, bool strict) {
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const Decoded d = DecodeAt(utf8, i);
        if (!d.valid && strict) return false;
        AppendUtf16(out, d.codePoint);
        i += d.length;
    }
    return true;
}

bool EncodeUtf8(std::u16string_view utf16, std::string& out, bool strict) {
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t unit = utf16[i];
        if (unit >= 0xD800 && unit <= 0xDFFF) {
            const bool pairs = unit <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF;
            if (!pairs) {
                if (strict) return false;
                AppendUtf8(out, Replacement);
                continue;
            }
            unit = 0x10000 + ((unit - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            ++i;
        }
        AppendUtf8(out, unit);
    }
    return true;
}

} // namespace

void AppendUtf8(std::string& out, char32_t cp) {
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = Replacement;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    DecodeUtf8(utf8, out, false);
    return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    EncodeUtf8(utf16, out, false);
    return out;
}

std::optional<std::u16string> TryUtf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    if (!DecodeUtf8(utf8, out, true)) return std::nullopt;
    return out;
}

std::optional<std::string> TryUtf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    if (!EncodeUtf8(utf16, out, true)) return std::nullopt;
    return out;
}

bool IsValidUtf8(std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size();) {
        const Decoded d = DecodeAt(utf8, i);
        if (!d.valid) return false;
        i += d.length;
    }
    return true;
}

std::size_t Utf16Length(std::string_view utf8) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const Decoded d = DecodeAt(utf8, i);
        units += d.codePoint >= 0x10000 ? 2 : 1;
        i += d.length;
    }
    return units;
}

} // namespace Engine
