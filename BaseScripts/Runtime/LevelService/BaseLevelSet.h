#pragma once
// A sequence of level assets under an id.
#include <memory>
#include <string>

#include "BaseScripts/Runtime/LevelService/LevelConfig.h"

namespace Tovane::BaseServices::LevelServices {

class BaseLevelSet {
public:
    virtual ~BaseLevelSet() = default;
    virtual std::string Id() const = 0;
    virtual int LevelCount() const = 0;
    // Null when the set has no level for `index`.
    virtual std::shared_ptr<LevelConfig> GetLevelConfig(int index) const = 0;
};

} // namespace Tovane::BaseServices::LevelServices
