#include "BaseScripts/Runtime/AudioService/Utils.h"

#include <cstdint>

#include "engine/text/Utf.h"

namespace Tovane::BaseServices::Audio {

namespace {

// Letters and digits by UTF-16 unit, as names are measured: ASCII exactly, other scripts by their
// main letter and digit blocks. Surrogate halves are neither.
bool IsLetterOrDigit(char16_t c) {
    if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (c == 0xD7 || c == 0xF7) return false;
    if (c >= 0xC0 && c <= 0x24F) return true;   // Latin-1 letters, Latin Extended-A/B
    if (c >= 0x370 && c <= 0x3FF) return c != 0x37E && c != 0x387; // Greek
    if (c >= 0x400 && c <= 0x52F) return true;  // Cyrillic
    if (c >= 0x5D0 && c <= 0x5EA) return true;  // Hebrew
    if (c >= 0x620 && c <= 0x64A) return true;  // Arabic
    if (c >= 0x660 && c <= 0x669) return true;  // Arabic-Indic digits
    if (c >= 0x3040 && c <= 0x30FF) return c != 0x30FB; // Hiragana, Katakana
    if (c >= 0x4E00 && c <= 0x9FFF) return true; // CJK ideographs
    if (c >= 0xAC00 && c <= 0xD7A3) return true; // Hangul syllables
    if (c >= 0xFF10 && c <= 0xFF19) return true; // full-width digits
    if (c >= 0xFF21 && c <= 0xFF3A) return true;
    if (c >= 0xFF41 && c <= 0xFF5A) return true;
    return false;
}

bool IsDigit(char16_t c) {
    return (c >= '0' && c <= '9') || (c >= 0x660 && c <= 0x669) || (c >= 0xFF10 && c <= 0xFF19);
}

} // namespace

std::string Utils::ConvertToAlphanumeric(const std::string& input, bool allowPeriods) {
    std::u16string kept;
    for (char16_t c : Engine::Utf8ToUtf16(input))
        if (IsLetterOrDigit(c) || c == u'_' || (allowPeriods && c == u'.')) kept.push_back(c);
    std::size_t start = 0;
    while (start < kept.size() && (IsDigit(kept[start]) || kept[start] == u'.')) ++start;
    std::size_t end = kept.size();
    while (end > start && kept[end - 1] == u'.') --end;
    return Engine::Utf16ToUtf8(std::u16string_view(kept).substr(start, end - start));
}

bool Utils::Contains(int mask, int layer) {
    auto bit = static_cast<std::uint32_t>(1) << (static_cast<std::uint32_t>(layer) & 31u);
    return (static_cast<std::uint32_t>(mask) & bit) != 0;
}

bool Utils::IsNullEmptyOrWhiteSpace(const std::string& text) {
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\v' && c != '\f') return false;
    return true;
}

Engine::Color Utils::Add(Engine::Color a, Engine::Color b) {
    return {Engine::Mathf::Clamp01(a.r + b.r), Engine::Mathf::Clamp01(a.g + b.g), Engine::Mathf::Clamp01(a.b + b.b),
            Engine::Mathf::Clamp01(a.a + b.a)};
}

Engine::Color Utils::Subtract(Engine::Color a, Engine::Color b) {
    return {Engine::Mathf::Clamp01(a.r - b.r), Engine::Mathf::Clamp01(a.g - b.g), Engine::Mathf::Clamp01(a.b - b.b),
            Engine::Mathf::Clamp01(a.a - b.a)};
}

} // namespace Tovane::BaseServices::Audio
