#pragma once
// Every reward configuration, in the designer's order: lookups by "contains" take the first match,
// so a more specific id must come before an id it is a part of.
#include <string_view>
#include <vector>

#include "game/content/RewardConfig.h"

namespace Quellor::Game {

class RewardConfigs {
public:
    std::vector<RewardConfig> rewardConfigs;

    // The first configuration whose Id contains `id` (ordinal, case-sensitive), or null.
    const RewardConfig* FindContaining(std::string_view id) const;

    // {"rewardConfigs": [...]}; an id used twice is refused.
    static void Load(Engine::AssetReader& reader, RewardConfigs& out);
};

} // namespace Quellor::Game
