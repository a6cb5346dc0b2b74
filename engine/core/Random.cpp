#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>

#include "engine/core/EngineContext.h"

namespace Engine {

namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
} // namespace

void RandomStream::SetSeed(std::uint64_t seed) {
    std::uint64_t x = seed;
    for (auto& v : s) v = SplitMix(x);
}

std::uint32_t RandomStream::NextUInt() {
    // xoshiro256**
    std::uint64_t result = Rotl(s[1] * 5, 7) * 9;
    std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return static_cast<std::uint32_t>(result >> 32);
}

int RandomStream::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(NextUInt() % span));
}

float RandomStream::Range(float minInclusive, float maxInclusive) {
    double u = NextUInt() / 4294967295.0;
    return static_cast<float>(minInclusive + (static_cast<double>(maxInclusive) - minInclusive) * u);
}

float RandomStream::Value() { return static_cast<float>(NextUInt() / 4294967295.0); }

Vector2 RandomStream::InsideUnitCircle() {
    float angle = Range(0.0f, 2.0f * 3.14159265f);
    float r = std::sqrt(Value());
    return {r * std::cos(angle), r * std::sin(angle)};
}

Vector3 RandomStream::OnUnitSphere() {
    float z = Range(-1.0f, 1.0f);
    float angle = Range(0.0f, 2.0f * 3.14159265f);
    float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

Vector3 RandomStream::InsideUnitSphere() { return OnUnitSphere() * std::cbrt(Value()); }

namespace {
// The running Application's streams, seeded from its options when it starts.
struct Streams {
    static constexpr ContextSlot Slot = ContextSlot::RandomStreams;
    RandomStream gameplay{12345};
    RandomStream cosmetic{12345 ^ 0xC05E71C5ull};
};
Streams& S() { return EngineContext::Current().Get<Streams>(); }
} // namespace

void Random::InitState(std::uint64_t seed) {
    Gameplay().SetSeed(seed);
    Cosmetic().SetSeed(seed ^ 0xC05E71C5ull);
}

RandomStream& Random::Gameplay() { return S().gameplay; }

RandomStream& Random::Cosmetic() { return S().cosmetic; }

} // namespace Engine
