#pragma once
// The level set asset: levels in play order; with playLastLevelAfterCompleted an index outside
// the list (past the end or negative) gives the last level.
#include <memory>
#include <string>
#include <vector>

#include "BaseScripts/Runtime/LevelService/BaseLevelSet.h"

namespace Tovane::BaseServices::LevelServices {

class LevelSet : public BaseLevelSet {
public:
    std::string id;
    std::vector<std::shared_ptr<LevelConfig>> levels;
    bool playLastLevelAfterCompleted = false;

    std::string Id() const override { return id; }
    int LevelCount() const override { return static_cast<int>(levels.size()); }
    std::shared_ptr<LevelConfig> GetLevelConfig(int index) const override;
};

} // namespace Tovane::BaseServices::LevelServices
