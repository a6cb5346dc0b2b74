#include "engine/text/Format.h"

#include <stdexcept>

#include "engine/text/NumberFormat.h"
#include "engine/text/Utf.h"

namespace Engine {

namespace {

// .NET refuses indexes and widths from a million on.
constexpr std::size_t MaxIndexOrWidth = 1'000'000;

[[noreturn]] void ThrowBadPattern(std::string_view pattern, const char* why) {
    throw std::invalid_argument(std::string("Input string was not in a correct format (") + why + "): \"" + std::string(pattern) + "\"");
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t ReadNumber(std::string_view pattern, std::size_t& i) {
    std::size_t value = 0;
    while (i < pattern.size() && IsDigit(pattern[i])) {
        value = value * 10 + static_cast<std::size_t>(pattern[i] - '0');
        if (value >= MaxIndexOrWidth) ThrowBadPattern(pattern, "index or alignment too large");
        ++i;
    }
    return value;
}

void SkipSpaces(std::string_view pattern, std::size_t& i) {
    while (i < pattern.size() && pattern[i] == ' ') ++i;
}

} // namespace

void FormatArg::AppendTo(std::string& out, std::string_view format) const {
    switch (kind) {
    case Kind::Signed: NumberFormat::AppendSigned(out, signedValue, format, bits); return;
    case Kind::Unsigned: NumberFormat::AppendUnsigned(out, unsignedValue, format, bits); return;
    case Kind::Single: NumberFormat::AppendFloat(out, floatValue, format); return;
    case Kind::Double: NumberFormat::AppendDouble(out, doubleValue, format); return;
    case Kind::Bool: out += boolValue ? "True" : "False"; return;
    case Kind::Char: out += charValue; return;
    case Kind::Text: out += text; return;
    }
}

void AppendFormatList(std::string& out, std::string_view pattern, std::span<const FormatArg> args) {
    std::size_t i = 0;
    while (i < pattern.size()) {
        const std::size_t brace = pattern.find_first_of("{}", i);
        if (brace == std::string_view::npos) {
            out.append(pattern, i);
            return;
        }
        out.append(pattern, i, brace - i);
        i = brace;
        const bool doubled = i + 1 < pattern.size() && pattern[i + 1] == pattern[i];
        if (pattern[i] == '}') {
            if (!doubled) ThrowBadPattern(pattern, "unmatched '}'");
            out += '}';
            i += 2;
            continue;
        }
        if (doubled) {
            out += '{';
            i += 2;
            continue;
        }

        ++i;
        if (i >= pattern.size() || !IsDigit(pattern[i])) ThrowBadPattern(pattern, "expected an argument index");
        const std::size_t index = ReadNumber(pattern, i);
        SkipSpaces(pattern, i);

        std::size_t width = 0;
        bool leftAligned = false;
        if (i < pattern.size() && pattern[i] == ',') {
            ++i;
            SkipSpaces(pattern, i);
            if (i < pattern.size() && pattern[i] == '-') {
                leftAligned = true;
                ++i;
            }
            if (i >= pattern.size() || !IsDigit(pattern[i])) ThrowBadPattern(pattern, "expected an alignment");
            width = ReadNumber(pattern, i);
            SkipSpaces(pattern, i);
        }

        std::string_view itemFormat;
        if (i < pattern.size() && pattern[i] == ':') {
            const std::size_t start = ++i;
            while (i < pattern.size() && pattern[i] != '}') {
                if (pattern[i] == '{') ThrowBadPattern(pattern, "'{' inside a format item");
                ++i;
            }
            itemFormat = pattern.substr(start, i - start);
        }
        if (i >= pattern.size() || pattern[i] != '}') ThrowBadPattern(pattern, "unclosed format item");
        ++i;
        if (index >= args.size()) ThrowBadPattern(pattern, "argument index out of range");

        if (width == 0) {
            args[index].AppendTo(out, itemFormat);
            continue;
        }
        const std::size_t start = out.size();
        args[index].AppendTo(out, itemFormat);
        // Widths count UTF-16 units, as the game's strings do.
        const std::size_t length = Utf16Length(std::string_view(out).substr(start));
        if (length < width) {
            if (leftAligned) {
                out.append(width - length, ' ');
            } else {
                out.insert(start, width - length, ' ');
            }
        }
    }
}

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(pattern.size() + 8 * args.size());
    AppendFormatList(out, pattern, args);
    return out;
}

} // namespace Engine
