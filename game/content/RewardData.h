#pragma once
// One reward: its kind by id ("gold", "gem", "exp", "character", "ingredient" or a chest's
// configuration id), which hero or ingredient for the kinds that need one, and how many.
#include <optional>
#include <string>

namespace Engine {
class AssetReader;
}

namespace Quellor::Game {

class RewardData {
public:
    std::string RewardId;
    // No value for the kinds that name nothing; saved as null then.
    std::optional<std::string> InstanceId;
    int Count = 0;

    RewardData() = default;
    RewardData(std::string rewardId, std::optional<std::string> instanceId, int count)
        : RewardId(std::move(rewardId)), InstanceId(std::move(instanceId)), Count(count) {}

    bool operator==(const RewardData&) const = default;

    template <class V>
    void Visit(V& v) {
        v("RewardId", RewardId);
        v("InstanceId", InstanceId);
        v("Count", Count);
    }

    // {"RewardId", "InstanceId" (optional, may be null), "Count"} from a config asset.
    static void Load(Engine::AssetReader& reader, RewardData& out);
};

} // namespace Quellor::Game
