#pragma once
// One menu feature that opens at a player level, asked for by its kind or by itself.
#include <cstdint>
#include <string>

#include "engine/json/EnumUtil.h"

namespace Engine {
class AssetReader;
}

namespace Quellor::Game {

class FeatureConfig {
public:
    enum class FeatureType : int { Heroes = 0, Store = 1, Potion = 2, BattleHistory = 3, Leaderboard = 4 };

    std::string featureId;
    std::string featureName;
    int requiredLevel = 0;
    bool isEnabled = true; // kept for the authoring tools; the game does not read it
    FeatureType featureType = FeatureType::Heroes;
    std::string featureIcon;

    static void Load(Engine::AssetReader& reader, FeatureConfig& out);
};

} // namespace Quellor::Game

template <>
struct Engine::EnumBounds<Quellor::Game::FeatureConfig::FeatureType> {
    static constexpr std::int64_t Min = 0;
    static constexpr std::int64_t Max = 4;
};
