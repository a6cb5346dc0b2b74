#pragma once
// Composite formatting of the game's texts, .NET style: "{0}", "{1,-8}", "{0:N0}", "{{" and "}}".
// FormatArg is one argument seen through a small value type, so the parser is compiled once.
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

template <class T>
concept FormatInteger = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> &&
                        !std::same_as<T, wchar_t> && !std::same_as<T, char8_t> && !std::same_as<T, char16_t> &&
                        !std::same_as<T, char32_t>;

template <class T>
concept FormatNumber = FormatInteger<T> || std::same_as<T, float> || std::same_as<T, double> || std::same_as<T, bool>;

class FormatArg {
public:
    template <FormatInteger T>
    FormatArg(T value) : kind(std::is_signed_v<T> ? Kind::Signed : Kind::Unsigned), bits(sizeof(T) * 8) {
        if constexpr (std::is_signed_v<T>) {
            signedValue = value;
        } else {
            unsignedValue = value;
        }
    }
    // A template so that pointers never turn into bools.
    template <std::same_as<bool> B>
    FormatArg(B value) : kind(Kind::Bool), boolValue(value) {}
    FormatArg(float value) : kind(Kind::Single), floatValue(value) {}
    FormatArg(double value) : kind(Kind::Double), doubleValue(value) {}
    FormatArg(char value) : kind(Kind::Char), charValue(value) {}
    // A null pointer formats as empty text, like a null argument.
    FormatArg(const char* value) : kind(Kind::Text), text(value == nullptr ? std::string_view{} : std::string_view{value}) {}
    FormatArg(std::string_view value) : kind(Kind::Text), text(value) {}

    // Numbers honour the format (see NumberFormat); bools, chars and texts ignore it.
    void AppendTo(std::string& out, std::string_view format) const;

private:
    enum class Kind : std::uint8_t { Signed, Unsigned, Single, Double, Bool, Char, Text };

    Kind kind;
    int bits = 64;
    std::int64_t signedValue = 0;
    std::uint64_t unsignedValue = 0;
    double doubleValue = 0;
    float floatValue = 0;
    bool boolValue = false;
    char charValue = 0;
    std::string_view text;
};

// Throws std::invalid_argument for a malformed pattern (unmatched brace, bad alignment) or an
// argument index past the end, as .NET throws FormatException.
void AppendFormatList(std::string& out, std::string_view pattern, std::span<const FormatArg> args);
std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatList(pattern, list);
}

template <class... Args>
void AppendFormat(std::string& out, std::string_view pattern, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    AppendFormatList(out, pattern, list);
}

// One value, as value.ToString(format) would give it: ToString(0.5, "P0") == "50 %".
template <FormatNumber T>
std::string ToString(T value, std::string_view format = {}) {
    std::string out;
    FormatArg(value).AppendTo(out, format);
    return out;
}

} // namespace Engine
