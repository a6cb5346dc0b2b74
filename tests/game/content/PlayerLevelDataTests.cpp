/*
 * Checks the player experience curve: the cost of each level, running totals, the level and
 * progress for an amount of experience, the prefilled tables, and the refusal of unusable
 * parameters. The totals tie these together, since a level begins exactly where the total of the
 * level before it ends.
 */
#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "engine/json/Json.h"
#include "engine/json/AssetReader.h"
#include "game/content/PlayerLevelData.h"

namespace {

using Engine::AssetError;
using Engine::AssetReader;
using Quellor::Game::PlayerLevelData;

TEST(PlayerLevelDataTests, TheDefaultCurveStepsAndTotals) {
    const PlayerLevelData curve;
    // Each total adds its step to the one before: 100 + 214 = 314, then 314 + 334 = 648. Level 0
    // and negative levels cost nothing.
    const int steps[] = {0, 100, 214, 334, 459, 587};
    const int totals[] = {0, 100, 314, 648, 1107, 1694};
    for (int level = 0; level <= 5; ++level) {
        EXPECT_EQ(curve.CalculateRequiredExpForNextLevel(level), steps[level]) << "S(" << level << ")";
        EXPECT_EQ(curve.CalculateTotalExpForNextLevel(level), totals[level]) << "T(" << level << ")";
    }
    EXPECT_EQ(curve.CalculateRequiredExpForNextLevel(-2), 0);
    EXPECT_EQ(curve.CalculateTotalExpForNextLevel(-2), 0);
}

TEST(PlayerLevelDataTests, LevelOfExperienceAtTheBoundaries) {
    const PlayerLevelData curve;
    // Pairs sit on either side of each total: 313 is still level 2, and 314 is level 3. Negative
    // experience counts as level 1, and a huge amount stops at MaxLevel.
    const struct {
        int exp;
        int level;
    } cases[] = {{-5, 1},
                 {0, 1},
                 {99, 1},
                 {100, 2},
                 {313, 2},
                 {314, 3},
                 {647, 3},
                 {648, 4},
                 {1106, 4},
                 {1107, 5},
                 {1693, 5},
                 {1694, 6},
                 {INT_MAX, PlayerLevelData::MaxLevel}};
    for (const auto& c : cases)
        EXPECT_EQ(curve.CalculatePlayerLevel(static_cast<float>(c.exp)), c.level) << c.exp << " exp";
}

TEST(PlayerLevelDataTests, ProgressWithinALevel) {
    const PlayerLevelData curve;
    EXPECT_FLOAT_EQ(curve.CalculateLevelProgress(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(curve.CalculateLevelProgress(50.0f), 0.5f);
    // Progress is measured from the start of the level: (207 - 100) / 214 = 0.5 within level 2.
    EXPECT_FLOAT_EQ(curve.CalculateLevelProgress(207.0f), 0.5f);
    EXPECT_FLOAT_EQ(curve.CalculateLevelProgress(313.0f), 213.0f / 214.0f);
    // At the level cap there is no next level to fill, so progress reads 0 rather than 1.
    EXPECT_FLOAT_EQ(curve.CalculateLevelProgress(static_cast<float>(INT_MAX)), 0.0f);
}

TEST(PlayerLevelDataTests, FillBuildsTwentyEntriesFromLevelZero) {
    PlayerLevelData curve;
    curve.FillLevelRequiredExpAmount();
    // The index is the level itself, so the 20 entries cover levels 0 to 19. A second fill must
    // replace them instead of growing the tables to 40.
    ASSERT_EQ(curve.LevelRequiredExpAmount.size(), 20u);
    ASSERT_EQ(curve.LevelTotalExpAmount.size(), 20u);
    EXPECT_EQ(curve.LevelRequiredExpAmount[0], 0);
    EXPECT_EQ(curve.LevelRequiredExpAmount[2], 214);
    EXPECT_EQ(curve.LevelTotalExpAmount[5], 1694);
    curve.FillLevelRequiredExpAmount();
    EXPECT_EQ(curve.LevelRequiredExpAmount.size(), 20u);
}

TEST(PlayerLevelDataTests, CurvesThatCannotBeComputedAreRefused) {
    // A curve that grows too large is reported under GrowthFactor even when BaseExp is the value
    // that was changed, as in the last case.
    const struct {
        const char* json;
        const char* field;
    } cases[] = {
        {R"({"BaseExp": 0})", "BaseExp"},
        {R"({"GrowthFactor": 0})", "GrowthFactor"},
        {R"({"GrowthFactor": 3.5})", "GrowthFactor: makes the experience"},
        {R"({"BaseExp": 100000})", "GrowthFactor: makes the experience"},
    };
    for (const auto& c : cases) {
        const Engine::Json json = *Engine::ParseJson(c.json);
        PlayerLevelData curve;
        try {
            Engine::AssetReader reader(json, "progression/PlayerLevelData.json");
            // Load has to refuse by itself, as no Finish follows. Reaching the next line means a
            // bad curve was accepted.
            PlayerLevelData::Load(reader, curve);
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const Engine::AssetError& e) {
            EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
        }
    }
}

} // namespace
