#include "BaseScripts/Runtime/LevelService/LevelSet.h"

namespace Tovane::BaseServices::LevelServices {

std::shared_ptr<LevelConfig> LevelSet::GetLevelConfig(int index) const {
    if (index >= 0 && index < LevelCount()) return levels[static_cast<std::size_t>(index)];
    if (playLastLevelAfterCompleted && !levels.empty()) return levels.back();
    return nullptr;
}

} // namespace Tovane::BaseServices::LevelServices
