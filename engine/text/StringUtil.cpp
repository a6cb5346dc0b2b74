#include "engine/text/StringUtil.h"

#include <array>
#include <charconv>
#include <limits>
#include <stdexcept>
#include <system_error>

namespace Engine {

namespace {

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char UpperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool IsAsciiSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The UTF-8 forms of the non-ASCII code points .NET's char.IsWhiteSpace accepts.
constexpr std::array<std::string_view, 19> UnicodeSpaces = {
    "\xC2\x85",     "\xC2\xA0",     "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81", "\xE2\x80\x82",
    "\xE2\x80\x83", "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88",
    "\xE2\x80\x89", "\xE2\x80\x8A", "\xE2\x80\xA8", "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F",
    "\xE3\x80\x80",
};

std::size_t LeadingSpaceLength(std::string_view text) {
    if (text.empty()) return 0;
    if (IsAsciiSpace(text.front())) return 1;
    for (const auto space : UnicodeSpaces) {
        if (text.starts_with(space)) return space.size();
    }
    return 0;
}

std::size_t TrailingSpaceLength(std::string_view text) {
    if (text.empty()) return 0;
    if (IsAsciiSpace(text.back())) return 1;
    for (const auto space : UnicodeSpaces) {
        if (text.ends_with(space)) return space.size();
    }
    return 0;
}

// Leading sign handled by the caller; accepts [digits][,digits...][.digits][e[+-]digits] and
// writes the same without group separators.
bool CleanFloatText(std::string_view text, std::string& out) {
    std::size_t i = 0;
    bool digits = false;
    while (i < text.size() && ((text[i] >= '0' && text[i] <= '9') || (text[i] == ',' && digits))) {
        if (text[i] != ',') {
            out += text[i];
            digits = true;
        }
        ++i;
    }
    if (i < text.size() && text[i] == '.') {
        out += '.';
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            out += text[i++];
            digits = true;
        }
    }
    if (!digits) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        out += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) out += text[i++];
        const std::size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') out += text[i++];
        if (i == start) return false;
    }
    return i == text.size();
}

// Whether a cleaned decimal text that from_chars found out of range is huge (else tiny).
bool IsHuge(std::string_view cleaned) {
    long long exponent = 0;
    long long pointShift = 0;
    bool seenPoint = false;
    bool seenNonZero = false;
    std::size_t i = 0;
    for (; i < cleaned.size() && cleaned[i] != 'e'; ++i) {
        if (cleaned[i] == '.') {
            seenPoint = true;
        } else if (!seenNonZero) {
            if (cleaned[i] != '0') {
                seenNonZero = true;
                if (!seenPoint) ++pointShift;
            } else if (seenPoint) {
                --pointShift;
            }
        } else if (!seenPoint) {
            ++pointShift;
        }
    }
    if (i < cleaned.size()) {
        const std::string_view e = cleaned.substr(i + 1);
        const bool negative = !e.empty() && e.front() == '-';
        const std::string_view digits = !e.empty() && (e.front() == '-' || e.front() == '+') ? e.substr(1) : e;
        for (const char c : digits) {
            exponent = exponent * 10 + (c - '0');
            if (exponent > 100000) break;
        }
        if (negative) exponent = -exponent;
    }
    return pointShift + exponent > 0;
}

template <class Float>
std::optional<Float> ParseFloating(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (EqualsIgnoreCase(text, "Infinity") || text == "\xE2\x88\x9E") {
        return negative ? -std::numeric_limits<Float>::infinity() : std::numeric_limits<Float>::infinity();
    }
    if (EqualsIgnoreCase(text, "NaN")) return std::numeric_limits<Float>::quiet_NaN();

    std::string cleaned;
    if (!CleanFloatText(text, cleaned)) return std::nullopt;
    Float value{};
    const auto result = std::from_chars(cleaned.data(), cleaned.data() + cleaned.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        value = IsHuge(cleaned) ? std::numeric_limits<Float>::infinity() : Float{0};
    } else if (result.ec != std::errc{}) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

template <class Int>
std::optional<Int> ParseInteger(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    // Accumulate the magnitude unsigned so the most negative value parses too.
    std::uint64_t magnitude = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (result.ec != std::errc{} || result.ptr != text.data() + text.size()) return std::nullopt;
    const auto max = static_cast<std::uint64_t>(std::numeric_limits<Int>::max());
    if (negative) {
        if (magnitude > max + 1) return std::nullopt;
        return static_cast<Int>(-static_cast<std::int64_t>(magnitude - 1) - 1);
    }
    if (magnitude > max) return std::nullopt;
    return static_cast<Int>(magnitude);
}

} // namespace

std::string ToLowerInvariant(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = LowerAscii(c);
    return out;
}

std::string ToUpperInvariant(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = UpperAscii(c);
    return out;
}

std::string_view TrimStart(std::string_view text) {
    while (const std::size_t n = LeadingSpaceLength(text)) text.remove_prefix(n);
    return text;
}

std::string_view TrimEnd(std::string_view text) {
    while (const std::size_t n = TrailingSpaceLength(text)) text.remove_suffix(n);
    return text;
}

std::string_view Trim(std::string_view text) {
    return TrimEnd(TrimStart(text));
}

std::vector<std::string> Split(std::string_view text, char separator, SplitOptions options) {
    const bool trim = options == SplitOptions::TrimEntries || options == SplitOptions::TrimAndRemoveEmpty;
    const bool removeEmpty = options == SplitOptions::RemoveEmptyEntries || options == SplitOptions::TrimAndRemoveEmpty;
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        std::string_view part = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (trim) part = Trim(part);
        if (!removeEmpty || !part.empty()) parts.emplace_back(part);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return parts;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.starts_with(prefix);
}

bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.ends_with(suffix);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    }
    return true;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    if (from.empty()) throw std::invalid_argument("Replace: the text to replace is empty");
    std::string out;
    out.reserve(text.size());
    std::size_t start = 0;
    for (std::size_t at = text.find(from); at != std::string_view::npos; at = text.find(from, start)) {
        out.append(text, start, at - start);
        out += to;
        start = at + from.size();
    }
    out.append(text, start);
    return out;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseInteger<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseInteger<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseFloating<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseFloating<double>(text);
}

} // namespace Engine
