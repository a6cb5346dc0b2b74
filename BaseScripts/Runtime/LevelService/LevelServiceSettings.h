#pragma once
// The level service's settings asset: the level sets and the first-run choice of start-up.
#include <memory>
#include <string>
#include <vector>

#include "BaseScripts/Runtime/LevelService/LevelConfigRegistry.h"
#include "BaseScripts/Runtime/LevelService/LevelSet.h"
#include "engine/json/Json.h"

namespace Tovane::BaseServices::LevelServices {

class LevelServiceSettings {
public:
    std::vector<std::shared_ptr<LevelSet>> levelSets;
    bool loadLevelIfFirstLevelNotCompleted = false;
    bool startLevelSelected = false;
    int startingLevel = 0;

    bool LoadLevelIfFirstLevelNotCompleted() const { return loadLevelIfFirstLevelNotCompleted; }
    bool StartLevelSelected() const { return startLevelSelected; }
    int StartingLevel() const { return startingLevel; }

    // The first set with that id (exact), asked for its level; null for no such set or level.
    std::shared_ptr<LevelConfig> GetLevelConfig(const std::string& setId, int index) const;
    // 0 for an unknown set.
    int LevelCount(const std::string& setId) const;
};

// Reads the asset; the level ids are resolved through `resolve` (the registry by default). False,
// with `error` naming the file and field, for a wrong field or an unknown level id; `out` is then
// left as it was.
bool LoadLevelServiceSettings(const Engine::Json& json, const std::string& file, LevelServiceSettings& out,
                              std::string& error, const LevelConfigResolver& resolve = {});

} // namespace Tovane::BaseServices::LevelServices
