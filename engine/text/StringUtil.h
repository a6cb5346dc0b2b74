#pragma once
// The small string operations the game's code leans on, with .NET's meaning: ordinal comparisons,
// invariant-culture parsing, empty entries kept by Split.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// ASCII letters only; other bytes are left alone.
std::string ToLowerInvariant(std::string_view text);
std::string ToUpperInvariant(std::string_view text);

// Strip what .NET counts as white space, including the Unicode spaces (U+00A0, U+2000..U+200A, ...).
std::string_view Trim(std::string_view text);
std::string_view TrimStart(std::string_view text);
std::string_view TrimEnd(std::string_view text);

enum class SplitOptions { None, RemoveEmptyEntries, TrimEntries, TrimAndRemoveEmpty };
// "a,,b" gives {"a", "", "b"}; an empty text gives {""}, as .NET does.
std::vector<std::string> Split(std::string_view text, char separator, SplitOptions options = SplitOptions::None);

bool StartsWith(std::string_view text, std::string_view prefix);
bool EndsWith(std::string_view text, std::string_view suffix);
bool Contains(std::string_view text, std::string_view part);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// Replaces every non-overlapping occurrence, left to right. An empty `from` throws
// std::invalid_argument, as .NET throws ArgumentException.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

template <class Range>
std::string Join(std::string_view separator, const Range& parts) {
    std::string out;
    bool first = true;
    for (const auto& part : parts) {
        if (!first) out += separator;
        first = false;
        out += part;
    }
    return out;
}

// int.Parse/long.Parse with the invariant culture: optional surrounding white space and sign, decimal
// digits only; nullopt on anything else or on overflow.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);

// float.Parse/double.Parse with the invariant culture: white space, sign, "," group separators in the
// integer part, "." decimal point, exponent, and "Infinity"/"-Infinity"/"NaN" in any case. Values
// beyond the range give infinity, as .NET Core does.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

} // namespace Engine
