#pragma once
// A 128-bit identifier for saved entities, written like .NET's Guid ("d" form by default).
// NewGuid draws random version-4 ids from one seedable generator, so headless runs can repeat.
#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class Guid {
public:
    // Bytes in the order they are written: "00112233-4455-..." has bytes()[0] == 0x00.
    using Bytes = std::array<std::uint8_t, 16>;

    constexpr Guid() = default;
    constexpr explicit Guid(const Bytes& bytes) : bytes(bytes) {}

    static constexpr Guid Empty() { return Guid(); }
    // Thread-safe.
    static Guid NewGuid();
    // Restarts the generator from a fixed seed; ResetSeed goes back to a random one.
    static void SetSeed(std::uint64_t seed);
    static void ResetSeed();

    // Accepts the "D" (36 chars), "N" (32 hex digits), "B" ({...}) and "P" ((...)) forms, either
    // case, with surrounding white space. Parse throws std::invalid_argument where TryParse gives nullopt.
    static std::optional<Guid> TryParse(std::string_view text);
    static Guid Parse(std::string_view text);

    constexpr const Bytes& GetBytes() const { return bytes; }
    constexpr bool IsEmpty() const { return *this == Guid(); }
    // 1..5 from the version nibble; NewGuid gives 4.
    constexpr int Version() const { return bytes[6] >> 4; }

    // Lower-case "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx".
    std::string ToString() const;
    // "D", "N", "B" or "P" (either case); anything else throws std::invalid_argument.
    std::string ToString(std::string_view format) const;

    constexpr auto operator<=>(const Guid&) const = default;

private:
    Bytes bytes{};
};

} // namespace Engine
