#pragma once
// Conversions between UTF-8 (the engine's text) and UTF-16 (what the platform and the original
// game's string lengths are measured in). The plain variants replace each bad sequence with U+FFFD.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Each maximal ill-formed subsequence (overlong forms, encoded surrogates, values above
// U+10FFFF, truncated sequences, stray continuation bytes) becomes one U+FFFD.
std::u16string Utf8ToUtf16(std::string_view utf8);
// Lone surrogates become U+FFFD.
std::string Utf16ToUtf8(std::u16string_view utf16);

// nullopt when the input is not well-formed.
std::optional<std::u16string> TryUtf8ToUtf16(std::string_view utf8);
std::optional<std::string> TryUtf16ToUtf8(std::u16string_view utf16);

bool IsValidUtf8(std::string_view utf8);

// Length in UTF-16 code units, as the game measures text (bad sequences count as one unit each).
std::size_t Utf16Length(std::string_view utf8);

// Appends the UTF-8 form of a code point; surrogates and values above U+10FFFF append U+FFFD.
void AppendUtf8(std::string& out, char32_t codePoint);

} // namespace Engine
