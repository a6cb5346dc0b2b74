#include "game/progression/RewardSystem.h"

#include "BaseScripts/Runtime/CurrencyService/ICurrencyService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "game/progression/CharacterSystem.h"
#include "game/progression/ChestManager.h"
#include "game/progression/PotionSystem.h"

namespace Quellor::Game {

namespace {

using Tovane::BaseServices::TovaneServices;

bool Contains(std::string_view id, std::string_view part) { return id.find(part) != std::string_view::npos; }

// What a reward is paid to is a system of the base scene; without it the reward is lost, loudly.
void LogMissing(const char* system, const RewardData& data) {
    Engine::Log::Error(Engine::Format("RewardSystem: no {0} to pay {1} x{2}", system, data.RewardId, data.Count));
}

} // namespace

const RewardConfig* RewardSystem::GetRewardConfigById(std::string_view id) const {
    return rewardConfigs == nullptr ? nullptr : rewardConfigs->FindContaining(id);
}

void RewardSystem::ClaimRewards(const std::vector<RewardData>& rewards) {
    for (const RewardData& reward : rewards) {
        if (reward.RewardId == CharacterRewardId) ClaimCharacterReward(reward);
        else if (reward.RewardId == GoldRewardId) ClaimGoldReward(reward);
        else if (reward.RewardId == GemRewardId) ClaimGemReward(reward);
        else if (reward.RewardId == ExpRewardId) ClaimExpReward(reward);
        else if (reward.RewardId == IngredientRewardId) ClaimIngredientReward(reward);
        else if (Contains(reward.RewardId, ChestRewardId)) ClaimChestReward(reward);
    }
}

void RewardSystem::ClaimCharacterReward(const RewardData& data) {
    if (data.RewardId != CharacterRewardId) return;
    CharacterSystem* characters = CharacterSystem::Instance();
    if (characters == nullptr) return LogMissing("CharacterSystem", data);
    characters->GainCharacterCard(data.InstanceId.value_or(""), data.Count);
}

void RewardSystem::ClaimGoldReward(const RewardData& data) {
    if (data.RewardId == GoldRewardId) ClaimCurrencyReward(data, GoldRewardId);
}

void RewardSystem::ClaimGemReward(const RewardData& data) {
    if (data.RewardId == GemRewardId) ClaimCurrencyReward(data, GemRewardId);
}

void RewardSystem::ClaimExpReward(const RewardData& data) {
    if (data.RewardId == ExpRewardId) ClaimCurrencyReward(data, ExpRewardId);
}

// Only the three currency ids ever reach the currency service, so no other id gets a balance.
void RewardSystem::ClaimCurrencyReward(const RewardData& data, const char* currencyId) {
    auto* currency = TovaneServices::CurrencyService();
    if (currency == nullptr) return LogMissing("currency service", data);
    currency->ModifyCurrency(currencyId, data.Count, false);
}

void RewardSystem::ClaimIngredientReward(const RewardData& data) {
    if (!Contains(data.RewardId, IngredientRewardId)) return;
    PotionSystem* potions = PotionSystem::Instance();
    if (potions == nullptr) return LogMissing("PotionSystem", data);
    if (!data.InstanceId || data.InstanceId->empty()) {
        Engine::Log::Error("RewardSystem: an ingredient reward names no ingredient");
        return;
    }
    potions->GainIngredient(*data.InstanceId, data.Count);
}

void RewardSystem::ClaimChestReward(const RewardData& data) {
    if (!Contains(data.RewardId, ChestRewardId)) return;
    ChestManager* chests = ChestManager::Instance();
    if (chests == nullptr) return LogMissing("ChestManager", data);
    chests->GainRandomChest(data.RewardId);
}

std::vector<RewardData> RewardSystem::GetExpeditionRewards(int expeditionIndex) const {
    std::vector<RewardData> result;
    if (expeditionRewardDatas == nullptr || expeditionRewardDatas->expeditionRewardsList.empty()) {
        Engine::Log::Warning("Expedition rewards data is not set or empty.");
        return result;
    }
    if (expeditionIndex < 0) {
        Engine::Log::Warning(Engine::Format("Invalid expedition index: {0}. Returning empty rewards list.", expeditionIndex));
        return result;
    }
    const auto index = static_cast<std::size_t>(expeditionIndex);
    const auto& table = expeditionRewardDatas->expeditionRewardsList;
    const ExpeditionRewards& level = index < table.size() ? table[index] : table.back();
    result = level.expeditionRewards;
    // The database refuses a table without experience values; a hand-built one without them gives 0.
    const auto& experience = expeditionRewardDatas->expeditionExperienceList;
    const int exp = experience.empty() ? 0 : (index < experience.size() ? experience[index] : experience.back());
    result.emplace_back(ExpRewardId, std::nullopt, exp);
    return result;
}

} // namespace Quellor::Game
