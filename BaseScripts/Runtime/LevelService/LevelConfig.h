#pragma once
// The base of a level asset; the game's campaign level asset derives from it and decides what
// loading and unloading the level means (which scenes it loads).
#include "BaseScripts/Runtime/LevelService/LevelData.h"
#include "engine/tasks/Task.h"

namespace Tovane::BaseServices::LevelServices {

class LevelConfig {
public:
    virtual ~LevelConfig() = default;

    // The level's data record; owned by the asset.
    virtual LevelData* GetLevelData() = 0;
    virtual Engine::Task<void> LoadLevel() = 0;
    virtual Engine::Task<void> UnloadLevel() = 0;
};

} // namespace Tovane::BaseServices::LevelServices
