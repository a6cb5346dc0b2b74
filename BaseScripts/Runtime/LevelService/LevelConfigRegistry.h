#pragma once
// Level assets by id, so that the level settings asset can name its levels: the game registers
// its level assets before the locator starts, and the settings loader resolves the ids here.
#include <functional>
#include <memory>
#include <string>

#include "BaseScripts/Runtime/LevelService/LevelConfig.h"

namespace Tovane::BaseServices::LevelServices {

using LevelConfigResolver = std::function<std::shared_ptr<LevelConfig>(const std::string& id)>;

class LevelConfigRegistry {
public:
    // Replaces an earlier asset of the same id.
    static void Register(const std::string& id, std::shared_ptr<LevelConfig> config);
    // Null for an unknown id.
    static std::shared_ptr<LevelConfig> Find(const std::string& id);
    static void Clear();
};

} // namespace Tovane::BaseServices::LevelServices
