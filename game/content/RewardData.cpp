/*
 * Reads one reward from an asset, keeping an absent instance id distinct from an empty one.
 */
#include "game/content/RewardData.h"

#include "engine/json/AssetReader.h"

namespace Quellor::Game {

void RewardData::Load(Engine::AssetReader& reader, RewardData& out) {
    reader.Required("RewardId", out.RewardId);
    if (out.RewardId.empty()) reader.Fail("RewardId", "must not be empty");
    out.InstanceId.reset();
    // Peeks at the raw value first, so a missing or null entry leaves InstanceId without a value.
    if (const Engine::Json* instance = reader.Raw("InstanceId"); instance != nullptr && !instance->is_null()) {
        std::string id;
        reader.Required("InstanceId", id);
        out.InstanceId = std::move(id);
    }
    reader.Required("Count", out.Count);
}

} // namespace Quellor::Game
