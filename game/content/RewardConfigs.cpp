/*
 * Loads the reward configurations in asset order and finds one by a part of its id. That order
 * decides which configuration wins when several ids match.
 */
#include "game/content/RewardConfigs.h"

#include <algorithm>

#include "engine/json/AssetReader.h"

namespace Quellor::Game {

const RewardConfig* RewardConfigs::FindContaining(std::string_view id) const {
    // The stored id must contain the argument, not the reverse: "chest" finds "small_chest", but
    // "small_chest" does not find "chest". An empty argument matches the first entry.
    for (const RewardConfig& config : rewardConfigs)
        if (config.Id.find(id) != std::string::npos) return &config;
    return nullptr;
}

void RewardConfigs::Load(Engine::AssetReader& reader, RewardConfigs& out) {
    out.rewardConfigs.clear();
    reader.Objects("rewardConfigs", Engine::ListRule::NonEmpty, [&](Engine::AssetReader& entry, std::size_t index) {
        RewardConfig config;
        RewardConfig::Load(entry, config);
        if (std::any_of(out.rewardConfigs.begin(), out.rewardConfigs.end(),
                        [&](const RewardConfig& c) { return c.Id == config.Id; }))
            reader.FailAt("rewardConfigs", index, "reward id '" + config.Id + "' is used twice");
        out.rewardConfigs.push_back(std::move(config));
    });
}

} // namespace Quellor::Game
