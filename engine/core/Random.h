#pragma once
// Seeded random streams. Gameplay (crits, draws, bots, shops) and cosmetics (pitch, clip choice,
// particles) draw from separate streams, so sound or visuals never change a fight.
#include <cstdint>

#include "engine/core/Math.h"

namespace Engine {

class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 1) { SetSeed(seed); }
    void SetSeed(std::uint64_t seed);
    std::uint32_t NextUInt();
    // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Float in [min, max], both ends included.
    float Range(float minInclusive, float maxInclusive);
    // Float in [0, 1], both ends included.
    float Value();
    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();

private:
    std::uint64_t s[4] = {};
};

class Random {
public:
    // Reseeds both streams from one seed (the --seed of the game, or a test's seed).
    static void InitState(std::uint64_t seed);
    static RandomStream& Gameplay();
    static RandomStream& Cosmetic();

    // The usual call forms, on the gameplay stream.
    static int Range(int minInclusive, int maxExclusive) { return Gameplay().Range(minInclusive, maxExclusive); }
    static float Range(float minInclusive, float maxInclusive) { return Gameplay().Range(minInclusive, maxInclusive); }
    static float value() { return Gameplay().Value(); }
};

} // namespace Engine
