#include "game/battle/IRoundFlow.h"

#include "BaseScripts/Runtime/LevelService/ILevelService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "game/content/CampaignLevelConfig.h"

namespace Quellor::Game {

const CampaignLevelData* IRoundFlow::GetCurrentLevelData() const {
    auto* levels = Tovane::BaseServices::TovaneServices::LevelService();
    if (levels == nullptr) return nullptr;
    auto* campaign = dynamic_cast<CampaignLevelConfig*>(levels->ActiveLevelConfig().get());
    return campaign != nullptr ? &campaign->LevelData : nullptr;
}

} // namespace Quellor::Game
