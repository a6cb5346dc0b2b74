/*
 * Builds the reward list of a level and pays reward lists into the currency service. The two steps
 * do not call each other: the caller carries the list between them, with experience travelling as
 * an ordinary entry.
 */
#include "game/progression/RewardSystem.h"

#include "BaseScripts/Runtime/CurrencyService/ICurrencyService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace Quellor::Game {

std::vector<RewardData> RewardSystem::GetExpeditionRewards(int expeditionIndex) const {
    if (expeditionRewards.empty()) {
        Engine::Log::Warning("Expedition rewards data is not set or empty.");
        return {};
    }
    if (expeditionIndex < 0) {
        Engine::Log::Warning("Invalid expedition index: " + std::to_string(expeditionIndex) +
                             ". Returning empty rewards list.");
        return {};
    }
    // With 3 entries, index 7 becomes 2, the last one. Both checks above must come first: an empty
    // list would wrap size() - 1, and a negative index would cast to a huge value and pick the
    // last entry.
    const std::size_t index = std::min(static_cast<std::size_t>(expeditionIndex), expeditionRewards.size() - 1);
    std::vector<RewardData> rewards = expeditionRewards[index].rewards;
    rewards.push_back({"exp", {}, expeditionRewards[index].exp});
    return rewards;
}

void RewardSystem::ClaimRewards(const std::vector<RewardData>& rewards) {
    auto* currencies = Tovane::BaseServices::TovaneServices::CurrencyService();
    for (const RewardData& reward : rewards) {
        if (reward.RewardId == "gold" || reward.RewardId == "gem" || reward.RewardId == "exp") {
            if (currencies != nullptr) currencies->ModifyCurrency(reward.RewardId, reward.Count, false);
        }
    }
}

} // namespace Quellor::Game
