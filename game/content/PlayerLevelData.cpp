/*
 * Derives player levels from experience with a power curve: the step of level k is k to the
 * GrowthFactor, times BaseExp. Every calculation goes through StepSize, so the level, the progress
 * and the totals share the same truncated steps. Load checks the curve up to MaxLevel; the two
 * stored tables are not consulted by the calculations.
 */
#include "game/content/PlayerLevelData.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/json/AssetReader.h"

namespace Quellor::Game {

namespace {

constexpr int TableSize = 20;

// The step size in single precision, truncated toward zero; saturates instead of overflowing for
// curves that Load would refuse.
int StepSize(int k, int baseExp, float growthFactor) {
    if (k <= 0) return 0;
    const float power = static_cast<float>(std::pow(static_cast<double>(k), static_cast<double>(growthFactor)));
    const float size = power * static_cast<float>(baseExp);
    // 2147483648 is the first float too large for an int, and casting it would be undefined. The
    // negated test also catches NaN.
    if (!(size < 2147483648.0f)) return std::numeric_limits<int>::max();
    if (size <= 0.0f) return 0;
    return static_cast<int>(size);
}

} // namespace

int PlayerLevelData::CalculateRequiredExpForNextLevel(int currentLevel) const {
    return StepSize(currentLevel, BaseExp, GrowthFactor);
}

int PlayerLevelData::CalculateTotalExpForNextLevel(int level) const {
    std::int64_t total = 0;
    for (int k = 1; k <= level; ++k) {
        total += StepSize(k, BaseExp, GrowthFactor);
        // Stops at the int maximum, since later steps are never negative and could not lower the
        // total.
        if (total >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    }
    return static_cast<int>(total);
}

int PlayerLevelData::CalculatePlayerLevel(float xp) const {
    float sum = 0.0f;
    for (int k = 1; k <= MaxLevel; ++k) {
        sum += static_cast<float>(StepSize(k, BaseExp, GrowthFactor));
        // With BaseExp 100 and GrowthFactor 1 the sums run 100, 300, 600, so 150 xp is level 2,
        // and exactly 100 is too.
        if (xp < sum) return k;
    }
    return MaxLevel;
}

float PlayerLevelData::CalculateLevelProgress(float xp) const {
    float previous = 0.0f;
    for (int k = 1; k <= MaxLevel; ++k) {
        const int step = StepSize(k, BaseExp, GrowthFactor);
        const float sum = previous + static_cast<float>(step);
        // In the same example 150 xp lies 50 into level 2's step of 200, giving 0.25.
        if (xp < sum) return step > 0 ? (xp - previous) / static_cast<float>(step) : 0.0f;
        previous = sum;
    }
    return 0.0f;
}

void PlayerLevelData::FillLevelRequiredExpAmount() {
    LevelRequiredExpAmount.clear();
    LevelTotalExpAmount.clear();
    // Rows are indexed by level, 0 to 19; row 0 holds zeros.
    for (int level = 0; level < TableSize; ++level) {
        LevelRequiredExpAmount.push_back(CalculateRequiredExpForNextLevel(level));
        LevelTotalExpAmount.push_back(CalculateTotalExpForNextLevel(level));
    }
}

void PlayerLevelData::Load(Engine::AssetReader& reader, PlayerLevelData& out) {
    reader.Optional("BaseExp", out.BaseExp);
    if (out.BaseExp < 1) reader.Fail("BaseExp", "must be at least 1");
    reader.Optional("GrowthFactor", out.GrowthFactor);
    if (!(out.GrowthFactor > 0.0f)) reader.Fail("GrowthFactor", "must be above 0");
    reader.Optional("LevelRequiredExpAmount", out.LevelRequiredExpAmount);
    reader.Optional("LevelTotalExpAmount", out.LevelTotalExpAmount);
    std::int64_t total = 0;
    for (int k = 1; k <= MaxLevel; ++k) {
        const float power = static_cast<float>(std::pow(static_cast<double>(k), static_cast<double>(out.GrowthFactor)));
        const double size = static_cast<double>(power * static_cast<float>(out.BaseExp));
        // The cap keeps the cast within 64 bits, even for an infinite size.
        total += static_cast<std::int64_t>(std::min(size, 4.0e18));
        if (size >= 2147483647.0 || total > std::numeric_limits<int>::max())
            reader.Fail("GrowthFactor", "makes the experience of level 1000 overflow a 32-bit integer");
    }
}

} // namespace Quellor::Game
