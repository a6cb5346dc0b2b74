#pragma once
// One reward of a finished run or a chest: what kind ("gold", "gem", "exp", "character",
// "ingredient", a chest id), which hero or ingredient where the kind needs one, and how many.
#include <string>

namespace Quellor::Game {

struct RewardData {
    std::string RewardId;
    std::string InstanceId;
    int Count = 0;

    bool operator==(const RewardData&) const = default;
};

} // namespace Quellor::Game
