#include "engine/json/Guid.h"

#include <mutex>
#include <random>
#include <stdexcept>

namespace Engine {

namespace {

struct Generator {
    std::mutex mutex;
    std::mt19937_64 engine{RandomSeed()};

    static std::uint64_t RandomSeed() {
        std::random_device device;
        return (static_cast<std::uint64_t>(device()) << 32) ^ device();
    }
};

Generator& SharedGenerator() {
    static Generator generator;
    return generator;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

} // namespace

Guid Guid::NewGuid() {
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    {
        Generator& generator = SharedGenerator();
        std::lock_guard lock(generator.mutex);
        high = generator.engine();
        low = generator.engine();
    }
    Bytes bytes{};
    for (int i = 0; i < 8; ++i) {
        bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(high >> (56 - 8 * i));
        bytes[static_cast<std::size_t>(i + 8)] = static_cast<std::uint8_t>(low >> (56 - 8 * i));
    }
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40); // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80); // RFC 4122 variant
    return Guid(bytes);
}

void Guid::SetSeed(std::uint64_t seed) {
    Generator& generator = SharedGenerator();
    std::lock_guard lock(generator.mutex);
    generator.engine.seed(seed);
}

void Guid::ResetSeed() {
    SetSeed(Generator::RandomSeed());
}

std::optional<Guid> Guid::TryParse(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    if (text.size() == 38 && ((text.front() == '{' && text.back() == '}') || (text.front() == '(' && text.back() == ')'))) {
        text = text.substr(1, 36);
    }
    const bool dashed = text.size() == 36;
    if (!dashed && text.size() != 32) return std::nullopt;

    Bytes bytes{};
    std::size_t at = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (dashed && (i == 8 || i == 13 || i == 18 || i == 23)) {
            if (text[i] != '-') return std::nullopt;
            ++i;
            continue;
        }
        const int high = HexValue(text[i]);
        const int low = HexValue(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes[at++] = static_cast<std::uint8_t>(high * 16 + low);
        i += 2;
    }
    return Guid(bytes);
}

Guid Guid::Parse(std::string_view text) {
    if (auto guid = TryParse(text)) return *guid;
    throw std::invalid_argument("Guid: not a GUID: \"" + std::string(text) + "\"");
}

std::string Guid::ToString() const {
    return ToString("D");
}

std::string Guid::ToString(std::string_view format) const {
    const char letter = format.empty() ? 'D' : format.size() == 1 ? static_cast<char>(format[0] & ~0x20) : '?';
    if (letter != 'D' && letter != 'N' && letter != 'B' && letter != 'P') {
        throw std::invalid_argument("Guid: unknown format \"" + std::string(format) + "\"");
    }
    constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(38);
    if (letter == 'B') out += '{';
    if (letter == 'P') out += '(';
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (letter != 'N' && (i == 4 || i == 6 || i == 8 || i == 10)) out += '-';
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 0x0F];
    }
    if (letter == 'B') out += '}';
    if (letter == 'P') out += ')';
    return out;
}

} // namespace Engine
