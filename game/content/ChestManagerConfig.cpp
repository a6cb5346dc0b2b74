/*
 * Reads the chest slot count and the budgets, checking that every chest type has exactly one
 * budget.
 */
#include "game/content/ChestManagerConfig.h"

#include <algorithm>
#include <limits>

#include "engine/json/AssetReader.h"

namespace Quellor::Game {

void ChestManagerConfig::Load(Engine::AssetReader& reader, ChestManagerConfig& out) {
    // Resetting first lets an absent maxChestCount keep its default of 3.
    out = {};
    reader.OptionalInRange("maxChestCount", out.maxChestCount, 1, 100);
    reader.Objects("chestRewardRanges", Engine::ListRule::NonEmpty, [&](Engine::AssetReader& entry, std::size_t index) {
        ChestRewardConfig range;
        entry.Required("chestType", range.chestType);
        // The ranged read reports absence by returning false, and failing on that makes the field
        // required.
        if (!entry.OptionalInRange("chestPower", range.chestPower, 1, 1'000'000)) entry.Fail("chestPower", "is missing");
        if (std::any_of(out.chestRewardRanges.begin(), out.chestRewardRanges.end(),
                        [&](const ChestRewardConfig& r) { return r.chestType == range.chestType; }))
            reader.FailAt("chestRewardRanges", index, "names its chest type twice");
        out.chestRewardRanges.push_back(range);
    });
    // Duplicates were refused above, so this only looks for gaps. The list is written by hand: a
    // new ChestType must be added here too.
    for (ChestType type : {ChestType::Small, ChestType::Medium, ChestType::Rare})
        if (std::none_of(out.chestRewardRanges.begin(), out.chestRewardRanges.end(),
                         [&](const ChestRewardConfig& r) { return r.chestType == type; }))
            reader.Fail("chestRewardRanges", "has no budget for chest type " + std::to_string(static_cast<int>(type)));
}

} // namespace Quellor::Game
