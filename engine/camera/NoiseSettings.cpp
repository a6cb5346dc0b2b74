#include "engine/camera/NoiseSettings.h"

#include <cmath>

namespace Engine {

namespace {
// A gradient in [-1, 1] for each lattice point, from an integer hash of the point and the seed.
float Gradient(std::int64_t cell, std::uint32_t seed) {
    std::uint64_t h = static_cast<std::uint64_t>(cell) * 0x9E3779B97F4A7C15ull ^ (static_cast<std::uint64_t>(seed) << 17);
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 27;
    h *= 0x94D049BB133111EBull;
    h ^= h >> 33;
    return static_cast<float>(static_cast<double>(h >> 11) / static_cast<double>(1ull << 52) - 1.0);
}
} // namespace

float NoiseSettings::Perlin(double t, std::uint32_t seed) {
    if (!std::isfinite(t)) return 0.0f;
    double floor = std::floor(t);
    auto cell = static_cast<std::int64_t>(floor);
    auto f = static_cast<float>(t - floor);
    float a = Gradient(cell, seed) * f;
    float b = Gradient(cell + 1, seed) * (f - 1.0f);
    float fade = f * f * f * (f * (f * 6.0f - 15.0f) + 10.0f);
    // A 1-D gradient noise stays within [-0.5, 0.5]; doubled to use the whole range.
    return Mathf::Clamp((a + (b - a) * fade) * 2.0f, -1.0f, 1.0f);
}

} // namespace Engine
