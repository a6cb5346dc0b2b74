#pragma once
// The player-level curve: level step k costs S(k) = trunc(k^GrowthFactor x BaseExp) experience, in
// single precision, and level k ends at T(k) = S(1) + ... + S(k). Levels stop at 1000.
#include <vector>

namespace Engine {
class AssetReader;
}

namespace Quellor::Game {

class PlayerLevelData {
public:
    static constexpr int MaxLevel = 1000;

    int BaseExp = 100;
    float GrowthFactor = 1.1f;
    // Tables for the authoring tools, filled by FillLevelRequiredExpAmount; the game never reads them.
    std::vector<int> LevelRequiredExpAmount;
    std::vector<int> LevelTotalExpAmount;

    // S(level); 0 for level 0 or below.
    int CalculateRequiredExpForNextLevel(int currentLevel) const;
    // T(level) summed in integers; 0 for level 0 or below.
    int CalculateTotalExpForNextLevel(int level) const;
    // The smallest level k with xp below the single-precision running sum T(k), at most 1000.
    int CalculatePlayerLevel(float xp) const;
    // (xp - T(k-1)) / S(k) for the level k of xp, in [0, 1); 0 at or past T(1000).
    float CalculateLevelProgress(float xp) const;
    // Replaces both tables with S(0..19) and T(0..19).
    void FillLevelRequiredExpAmount();

    // Refuses a BaseExp below 1, a GrowthFactor of 0 or less, and a curve whose total up to level
    // 1000 does not fit a 32-bit integer.
    static void Load(Engine::AssetReader& reader, PlayerLevelData& out);
};

} // namespace Quellor::Game
