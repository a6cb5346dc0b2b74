#include "engine/nav/AgentPlaces.h"

#include <cstdint>
#include <cstring>
#include <limits>

namespace Engine {

namespace {

constexpr std::size_t Lanes = 4;
using Floats = float __attribute__((vector_size(16)));
using Mask = std::int32_t __attribute__((vector_size(16)));

Floats Splat(float v) { return Floats{v, v, v, v}; }

Floats Load(const std::vector<float>& values, std::size_t at) {
    Floats out;
    std::memcpy(&out, values.data() + at, sizeof out);
    return out;
}

bool Any(Mask mask) {
    std::uint64_t words[2];
    std::memcpy(words, &mask, sizeof words);
    return (words[0] | words[1]) != 0;
}

} // namespace

void AgentPlaces::Reset(std::size_t n) {
    count = n;
    // Padding: no radius sum with it is above zero, so it is never in reach.
    const std::size_t padded = (n + Lanes - 1) / Lanes * Lanes + Lanes;
    xs.assign(padded, 0.0f);
    zs.assign(padded, 0.0f);
    radii.assign(padded, -std::numeric_limits<float>::infinity());
}

void AgentPlaces::Set(std::size_t k, float x, float z, float radius) {
    xs[k] = x;
    zs[k] = z;
    radii[k] = radius;
}

void AgentPlaces::Move(std::size_t k, float x, float z) {
    xs[k] = x;
    zs[k] = z;
}

std::size_t AgentPlaces::NextInReach(std::size_t from, float xi, float zi, float ri) const {
    const Floats x0 = Splat(xi), z0 = Splat(zi), r0 = Splat(ri), zero = Splat(0.0f);
    // Groups start at `from`; the padding covers a last group that runs past the agents.
    for (std::size_t k = from; k < count; k += Lanes) {
        const Floats reach = r0 + Load(radii, k);
        const Floats dx = Load(xs, k) - x0, dz = Load(zs, k) - z0;
        const Floats d2 = dx * dx + dz * dz;
        const Mask inReach = (reach > zero) & ~(d2 >= reach * reach);
        if (!Any(inReach)) continue;
        for (std::size_t l = 0; l < Lanes; ++l)
            if (inReach[l] != 0) return k + l < count ? k + l : count;
    }
    return count;
}

bool AgentPlaces::AnyDrivenInto(std::size_t k, std::size_t partner, float x, float z, float fromX, float fromZ, float rk,
                                float tolerance) const {
    const Floats nx = Splat(x), nz = Splat(z), ox = Splat(fromX), oz = Splat(fromZ), r0 = Splat(rk), tol = Splat(tolerance);
    for (std::size_t m = 0; m < count; m += Lanes) {
        const Floats px = Load(xs, m), pz = Load(zs, m);
        const Floats reach = r0 + Load(radii, m);
        const Floats ndx = px - nx, ndz = pz - nz;
        const Floats next2 = ndx * ndx + ndz * ndz;
        const Floats near = reach - tol;
        const Floats odx = px - ox, odz = pz - oz;
        const Mask driven = ~(next2 >= near * near) & (next2 < odx * odx + odz * odz);
        if (!Any(driven)) continue;
        for (std::size_t l = 0; l < Lanes; ++l) {
            const std::size_t other = m + l;
            if (driven[l] != 0 && other < count && other != k && other != partner) return true;
        }
    }
    return false;
}

} // namespace Engine
